#pragma once
// Whether a level record can be played, and if not, why. The configuration runs
// it over every level once on load (one log line per fault, and a level with a
// fault is never started or stored as won); the level editor runs the same
// checks to refuse an edit before it is saved.
//
//   LevelCheck check(config.getCol());
//   for (const LevelFault& f : check.faultsOf(level)) show(f.field + ": " + f.reason);
//
// Every check returns the faults it found, in a fixed order (fields in record
// order, then the board from the top row down, left to right); an empty list
// means the level plays. The checks never change the record.
#include <string>
#include <vector>

#include "profile/LevelData.h"

struct LevelFault {
    std::string field;   // the record's field ("targetbubble", "targetGrids", ...) or "col"
    std::string reason;  // what is wrong with it, in words a level author reads
};

class LevelCheck {
  public:
    // The width every board fills, in design points.
    static constexpr float kBoardWidth = 480.f;
    // The shipped levels have 8 to 17 rows, 30 to 42 moves and 10 columns:
    // boards of at most 60 rows of 10 cells (600). The caps leave room for
    // levels three times that big and keep a typo from making a board of a
    // million cells (hundreds of MB, and seconds for each second of play).
    static constexpr int kMinMoves = 2;  // one move leaves the cannon's second place empty
    static constexpr int kMaxMoves = 200;
    static constexpr int kMaxGridRows = 100;
    static constexpr int kMaxColumns = 40;
    static constexpr int kMaxBoardCells = 2048;
    // Far above the shipped 144 for three stars, far below what overflows a
    // win's gold with every bonus.
    static constexpr int kMaxGold = 100000;

    // Checks levels for a board of `columns` columns (the configuration's "col").
    explicit LevelCheck(int columns) : m_columns(columns) {}

    // The configuration's board constants: `columns` cells of twice
    // `bubbleRadius` must fill the board's width. With a fault here no level
    // can be played.
    static std::vector<LevelFault> boardConstants(int columns, float bubbleRadius);

    // The record's numbers: moves, rows, special prop, gold, star thresholds,
    // forced bubbles and skill fills.
    std::vector<LevelFault> fieldFaults(const LevelData& level) const;
    // The grid: its shape, its codes, at least one cat, every lock's arms on
    // the board and every chain piece held by a lock.
    std::vector<LevelFault> gridFaults(const LevelData& level) const;
    // fieldFaults() then gridFaults(); the grid only when its size is sound.
    std::vector<LevelFault> faultsOf(const LevelData& level) const;

    // The rows of the level's board: its grid's rows and one per move, made even.
    static long long boardRows(const LevelData& level);
    // Whether a level grid may hold this code (0 and negatives are empty cells).
    static bool isKnownCode(int code);
    // Whether the cannon can hold this code (0: nothing forced).
    static bool isShotCode(int code);

  private:
    int m_columns;
};
