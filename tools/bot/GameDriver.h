#pragma once
// One game in this process: the game starts as the executable starts it
// with --level and --seed, the bot plays it through the one way in for
// touches and keys and the fixed frame, and the result is read back.
#include <string>
#include <vector>

#include "GameResult.h"
#include "Player.h"

struct GameOrder {
    int level = 1;
    long seed = 1;
    PlayerKind player = PlayerKind::Careful;
    // Props may be used; this player uses none yet (swaps and lanterns are
    // not props and are always tried).
    bool props = true;
    std::vector<std::string> assetRoots;
    std::string dataDirectory;
    // Stop at the start of play and write the screen there (the level sheet).
    std::string screenshot;
    // Instead of playing to the end: at the start of each of these turns (shots
    // fired so far), try this many random aims on the board at rest, each in a
    // process of its own, then play the turn; stop after the last.
    int aimsPerBoard = 0;
    std::vector<int> aimTurns;
};

// Plays the game; call once in a fresh process (the game's singletons live
// until it exits).
GameResult playGame(const GameOrder& order);
