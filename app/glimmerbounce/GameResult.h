#pragma once
// One game the bot played, as a worker hands it to the parent: one line of
// tab-separated fields.
#include <string>
#include <vector>

struct GameResult {
    int level = 0;  // 1-based
    long seed = 0;
    std::string player;
    bool played = false;  // the level started and reached play
    bool won = false;
    int finishKind = 0;
    int movesGiven = 0;
    int movesUsed = 0;
    int stars = 0;
    int score = 0;
    double cpuSeconds = 0.0;
    long frames = 0;
    int predicted = 0;      // shots whose landing cell could be checked
    int agreed = 0;         // of those, landed where the bot foresaw
    std::string mechanics;  // comma-separated
    std::string moves;      // the bot's inputs, space-separated
    // The aims tried, one AimTrial line each; they travel on the lines after
    // this one.
    std::vector<std::string> aimTrials;

    std::string toLine() const;
    static bool fromLine(const std::string& line, GameResult& result);
};
