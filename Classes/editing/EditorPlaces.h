#pragma once
// Where the editor reads and writes, as the executable was started: the data
// folder (the player's own levels past the shipped ones live there), the
// source tree the shipped levels are saved into (only when started with
// --edit on one), and the way to prove a level with the bot. Set once at
// start-up by the executable; empty places mean "not available".
#include <functional>
#include <string>
#include <vector>

struct ProofGame {
    bool played = false;
    bool won = false;
    int movesUsed = 0;
    int stars = 0;
};

struct ProofProgress {
    int done = 0;
    int total = 0;
    bool finished = false;
    std::string error;  // the run could not be started or broke off
    std::vector<ProofGame> games;
};

// What proves a level: `start` plays the record in `configText` (a whole
// configuration file) as level `number` on `seeds` seeds in the background;
// `poll` reports how far it got, waiting for one more game when `waitForOne`
// (headless runs, whose frames must not depend on the machine's speed);
// `cancel` stops a run. Filled by the executable with the bot.
struct ProofHooks {
    std::function<bool(const std::string& configText, int number, int seeds, std::string& error)>
        start;
    std::function<ProofProgress(bool waitForOne)> poll;
    std::function<void()> cancel;
};

struct EditorPlaces {
    std::string dataFolder;
    std::string sourceTree;  // empty: shipped levels are read only
    // Frames wait for the proof's games (a headless run).
    bool proofWaitsForGames = false;
    ProofHooks proof;

    static EditorPlaces& current();
};
