#pragma once
// What a shot landing in a cell does, told by the board model's own rules on
// a board the bot owns: what bursts, what falls, the cats freed and the
// specials set off, and a worth the players rank shots by.
#include <vector>

#include "board/Board.h"

struct ShotOutcome {
    int burst = 0;
    int fallen = 0;
    int catsFreed = 0;
    int specialsSetOff = 0;
    int addMoves = 0;
    int reduceMoves = 0;
    int addEnergy = 0;
    bool drain = false;
    bool death = false;
    int sameNeighbours = 0;  // when nothing bursts: like colours the shot now touches
    double worth = 0.0;
};

namespace ShotOutcomes {

// Lands a shot of `code` in the free cell `key` of `board` and plays the
// turn on it: what bursts and falls leaves the board. `catsHanging` counts
// the cats before the shot (freeing them all wins).
ShotOutcome play(Board& board, int code, int key, int catsHanging);

}  // namespace ShotOutcomes
