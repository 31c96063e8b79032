/*
 * Judges an edited level and answers with the first complaint as text, or an empty string when
 * there is none. The record check of LevelCheck runs first and the editor's own ordering of stars
 * and gold after it. A single field is tried on a copy of the level, so the caller's record stays
 * as it was; levelProblem puts the tests to the whole record and is what LevelStore asks before a
 * save.
 */
#include "editing/LevelRules.h"

#include <cmath>
#include <cstdio>

#include "profile/LevelCheck.h"

namespace {

std::string cellName(int row, int column) {
    return "row " + std::to_string(row + 1) + ", column " + std::to_string(column + 1);
}

// A fault whose key belongs to no known field is put down to the board.
std::string said(const LevelFault& fault) {
    const LevelFieldInfo* info = levelFieldByKey(fault.field);
    return std::string(info ? info->label : "the board") + ": " + fault.reason;
}

// The editor's own asks of the fields, past what makes a record playable.
std::string fieldOrder(const LevelData& level) {
    // Stars must rise strictly, while gold may stay level: 10, 10, 20 passes as gold but not as
    // stars.
    if (!(level.level_star1 < level.level_star2 && level.level_star2 < level.level_star3))
        return "the star thresholds must rise: 1 star < 2 stars < 3 stars";
    if (!(level.coin_star1 <= level.coin_star2 && level.coin_star2 <= level.coin_star3))
        return "the gold must not fall from 1 star to 3 stars";
    return "";
}

}  // namespace

namespace LevelRules {

// Odd 0-based rows are the shifted ones: with 11 columns, row 1 column 10 is a wall cell and row 0
// column 10 is not.
bool isWallCell(int row, int column, int columns) {
    return (row & 1) != 0 && column == columns - 1;
}

std::string fieldProblem(const LevelData& level, LevelField field, double value, int columns) {
    const LevelFieldInfo& info = levelFieldInfo(field);
    // This has to come first: NaN and infinity would slip through the whole-number test, as their
    // difference is NaN and compares false.
    if (!std::isfinite(value)) return std::string(info.label) + " must be a number";
    if (!info.fraction && std::fabs(value - std::round(value)) > 1e-9)
        return std::string(info.label) + " must be a whole number";
    LevelData changed = level;
    setFieldValue(changed, field, value);
    // Faults of other fields are passed over, so they do not block this edit; a change of Rows
    // answers for any fault.
    for (const LevelFault& fault : LevelCheck(columns).fieldFaults(changed))
        if (fault.field == info.key || field == LevelField::Rows) return said(fault);
    return fieldOrder(changed);
}

std::string cellProblem(const LevelData& level, int row, int column, int code, int columns) {
    if (row < 0 || column < 0 || column >= columns ||
        row >= static_cast<int>(level.targetGrids.size()))
        return "that cell is not on the board";
    if (!LevelCheck::isKnownCode(code)) return "no bubble has the code " + std::to_string(code);
    // Code 0 passes here, so a wall cell can still be cleared.
    if (code > 0 && isWallCell(row, column, columns))
        return "the last cell of a shifted row lies on the wall; no shot reaches it";
    return "";
}

std::string levelProblem(const LevelData& level, int columns) {
    const std::vector<LevelFault> faults = LevelCheck(columns).faultsOf(level);
    if (!faults.empty()) return said(faults.front());
    const std::string order = fieldOrder(level);
    if (!order.empty()) return order;
    for (int r = 0; r < static_cast<int>(level.targetGrids.size()); ++r)
        for (int c = 0; c < columns; ++c)
            if (level.targetGrids[r][c] > 0 && isWallCell(r, c, columns))
                return cellName(r, c) + ": the wall cell of a shifted row must stay empty";
    return "";
}

}  // namespace LevelRules
