#pragma once
// The bot's command line.
#include <string>
#include <vector>

struct BotOptions {
    int firstLevel = 1, lastLevel = 60;
    int seeds = 3;  // seeds 1 to N
    int jobs = 1;
    std::string reportFolder;
    std::vector<std::string> players{"careful"};
    bool props = true;
    // Each game's result line on the standard output as soon as it is played.
    bool stream = false;
    std::string sheetFile;
    // Try random aims against the flight instead of playing: this many on
    // each board (0: play).
    int aimsPerBoard = 0;
    std::vector<std::string> assetRoots;  // searched before the built-in tree
    bool help = false;
};

// False with a one-line error.
bool parseBotOptions(int argc, const char* const* argv, BotOptions& options, std::string& error);
const char* botUsage();
