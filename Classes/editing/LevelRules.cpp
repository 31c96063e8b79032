#include "editing/LevelRules.h"

#include <cmath>
#include <cstdio>
#include <set>

#include "board/Board.h"
#include "board/BubbleCodes.h"

namespace {

std::string cellName(int row, int column) {
    return "row " + std::to_string(row + 1) + ", column " + std::to_string(column + 1);
}

std::string number(double value, bool fraction) {
    char text[32];
    std::snprintf(text, sizeof text, fraction ? "%.2f" : "%.0f", value);
    return text;
}

// The board model built from the grid, as the level builds it, so locks and
// chains are found by the board's own rules.
std::unique_ptr<Board> boardOf(const LevelData& level, int columns) {
    auto board = std::make_unique<Board>();
    const int rows = static_cast<int>(level.targetGrids.size());
    board->setSize(gb::Rect(0, 0, 48.f * columns, 42.f * rows), 48.f, columns, rows);
    // The level's row count is even on the real board, so odd rows shift.
    board->setLineCount(0);
    board->fillFromGrid(level.targetGrids, rows);
    return board;
}

std::string boardProblem(const LevelData& level, int columns) {
    bool cat = false;
    for (const std::vector<int>& row : level.targetGrids)
        for (int code : row) cat = cat || decodeLevelCode(code).hasCat;
    if (!cat) return "no cat on the board: a level is won by freeing its cats";

    const std::unique_ptr<Board> board = boardOf(level, columns);
    std::set<int> held;
    for (int key : board->chainKeys()) {
        const int code = board->cell(key)->m_chainState;
        if (!isLockCode(code)) continue;
        for (int direction : directionsOfLockGroup(code / 10 - 100)) {
            if (board->neighbourOf(key, direction) < 0)
                return "the lock at " + cellName(key / columns, key % columns) +
                       " has an arm that runs off the board";
            for (int piece : board->chainPiecesOf(key, direction)) held.insert(piece);
        }
    }
    for (int key : board->chainKeys()) {
        const int code = board->cell(key)->m_chainState;
        if (code >= kFirstLinkedPiece && !held.count(key))
            return "the chain piece at " + cellName(key / columns, key % columns) +
                   " is held by no lock";
    }
    return "";
}

}  // namespace

namespace LevelRules {

bool isKnownCode(int code) {
    if (code == 0 || isPlainColour(code)) return true;
    if (code == BUBBLE_WATER || code == BUBBLE_STONE || code == BUBBLE_COLOUR_CHANGER) return true;
    if (code >= BUBBLE_SUPER && code <= BUBBLE_DRAIN) return true;
    if (code == BUBBLE_RANDOM_COLOUR) return true;
    const int colour = code % 10;
    const bool colourDigit = colour >= 1 && colour <= 7;
    if (code >= 51 && code <= 57) return true;
    if ((isReduceMovesCode(code) || isAddMovesCode(code) || isAddEnergyCode(code)) && colourDigit)
        return true;
    if (isLockCode(code)) return colourDigit && code / 10 - 100 >= 1;
    // Line 0 pieces are plain colours that burst; lines 1 to 3 are held.
    if (isChainPieceCode(code)) return colourDigit;
    return false;
}

bool isWallCell(int row, int column, int columns) {
    return (row & 1) != 0 && column == columns - 1;
}

std::string fieldProblem(LevelField field, double value) {
    const LevelFieldInfo& info = levelFieldInfo(field);
    if (!std::isfinite(value) || value < info.least - 1e-9 || value > info.most + 1e-9)
        return std::string(info.label) + " must lie between " + number(info.least, info.fraction) +
               " and " + number(info.most, info.fraction) + ", not " + number(value, info.fraction);
    if (!info.fraction && std::fabs(value - std::round(value)) > 1e-9)
        return std::string(info.label) + " must be a whole number";
    return "";
}

std::string cellProblem(const LevelData& level, int row, int column, int code, int columns) {
    if (row < 0 || column < 0 || column >= columns ||
        row >= static_cast<int>(level.targetGrids.size()))
        return "that cell is not on the board";
    if (!isKnownCode(code)) return "no bubble has the code " + std::to_string(code);
    if (code != 0 && isWallCell(row, column, columns))
        return "the last cell of a shifted row lies on the wall; no shot reaches it";
    return "";
}

std::string levelProblem(const LevelData& level, int columns) {
    for (int i = 0; i < kLevelFieldCount; ++i) {
        const LevelField field = levelFieldAt(i);
        const std::string problem = fieldProblem(field, fieldValue(level, field));
        if (!problem.empty()) return problem;
    }
    if (!(level.level_star1 < level.level_star2 && level.level_star2 < level.level_star3))
        return "the star thresholds must rise: 1 star < 2 stars < 3 stars";
    if (!(level.coin_star1 <= level.coin_star2 && level.coin_star2 <= level.coin_star3))
        return "the gold must not fall from 1 star to 3 stars";
    if (static_cast<int>(level.targetGrids.size()) != level.totalLineNum)
        return "the grid has " + std::to_string(level.targetGrids.size()) + " rows, not " +
               std::to_string(level.totalLineNum);
    for (int r = 0; r < static_cast<int>(level.targetGrids.size()); ++r) {
        if (static_cast<int>(level.targetGrids[r].size()) != columns)
            return "row " + std::to_string(r + 1) + " does not have " + std::to_string(columns) +
                   " cells";
        for (int c = 0; c < columns; ++c) {
            const std::string problem = cellProblem(level, r, c, level.targetGrids[r][c], columns);
            if (!problem.empty()) return cellName(r, c) + ": " + problem;
        }
    }
    return boardProblem(level, columns);
}

}  // namespace LevelRules
