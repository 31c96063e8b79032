/*
 * Gives the designer's fields of a level record one common form, so that callers can list, read
 * and set them without knowing the members behind them. A table holds the name, label and step of
 * each, and two switches tie the enum to the record, with double carrying whole numbers and fills
 * alike. Setting does no range check and does not touch the grid; EditorSession::setField does
 * both around it.
 */
#include "editing/LevelFields.h"

#include <cmath>

namespace {

// The rows must stand in the order of LevelField, because levelFieldInfo uses the enum value as
// the index. A new field needs its enum value, its row here, a higher kLevelFieldCount and a case
// in both switches.
const LevelFieldInfo kFields[kLevelFieldCount] = {
    {LevelField::Moves, "targetbubble", "moves", 1, false},
    {LevelField::Star1, "level_star1", "1 star", 100, false},
    {LevelField::Star2, "level_star2", "2 stars", 100, false},
    {LevelField::Star3, "level_star3", "3 stars", 100, false},
    {LevelField::Gold1, "coin_star1", "gold 1", 5, false},
    {LevelField::Gold2, "coin_star2", "gold 2", 5, false},
    {LevelField::Gold3, "coin_star3", "gold 3", 5, false},
    {LevelField::BombFill, "bombFill", "bomb fill", 0.05, true},
    {LevelField::RowFill, "horzFill", "row fill", 0.05, true},
    {LevelField::ColumnFill, "snakeFill", "column fill", 0.05, true},
    {LevelField::WhirlwindFill, "fireFill", "whirl fill", 0.05, true},
    {LevelField::SpecialType, "specialType", "special", 1, false},
    {LevelField::ForcedFirst, "forcedFirstBubble", "1st bubble", 1, false},
    {LevelField::ForcedSecond, "forcedSecondBubble", "2nd bubble", 1, false},
    {LevelField::Rows, "totalLineNum", "rows", 1, false},
};

}  // namespace

const LevelFieldInfo& levelFieldInfo(LevelField field) {
    return kFields[static_cast<int>(field)];
}

// Compares with the configuration names, not the labels: "horzFill" finds the row fill, and an
// unknown name gives nullptr.
const LevelFieldInfo* levelFieldByKey(const std::string& key) {
    for (const LevelFieldInfo& info : kFields)
        if (key == info.key) return &info;
    return nullptr;
}

LevelField levelFieldAt(int index) {
    // No bounds check: `index` must be from 0 to kLevelFieldCount - 1, which
    // EditorSession::selectField ensures by wrapping.
    return kFields[index].field;
}

// Whole numbers pass through double exactly, so values read here can be compared with == to see
// whether a field has changed.
double fieldValue(const LevelData& level, LevelField field) {
    switch (field) {
        case LevelField::Moves:
            return level.targetbubble;
        case LevelField::Star1:
            return level.level_star1;
        case LevelField::Star2:
            return level.level_star2;
        case LevelField::Star3:
            return level.level_star3;
        case LevelField::Gold1:
            return level.coin_star1;
        case LevelField::Gold2:
            return level.coin_star2;
        case LevelField::Gold3:
            return level.coin_star3;
        case LevelField::BombFill:
            return level.bombFill;
        case LevelField::RowFill:
            return level.horzFill;
        case LevelField::ColumnFill:
            return level.snakeFill;
        case LevelField::WhirlwindFill:
            return level.fireFill;
        case LevelField::SpecialType:
            return level.specialType;
        case LevelField::ForcedFirst:
            return level.forcedFirstBubble;
        case LevelField::ForcedSecond:
            return level.forcedSecondBubble;
        case LevelField::Rows:
            return level.totalLineNum;
    }
    return 0;
}

void setFieldValue(LevelData& level, LevelField field, double value) {
    // Halves round away from zero, so 2.5 becomes 3.
    const int whole = static_cast<int>(std::lround(value));
    // Rounding to thousandths stops small errors from adding up over many nudges of 0.05.
    const float fill = static_cast<float>(std::round(value * 1000.0) / 1000.0);
    switch (field) {
        case LevelField::Moves:
            level.targetbubble = whole;
            break;
        case LevelField::Star1:
            // Two members hold this score and are set together so that they cannot differ.
            level.level_star1 = level.targetScore = whole;
            break;
        case LevelField::Star2:
            level.level_star2 = whole;
            break;
        case LevelField::Star3:
            // The third star's score is held twice as well.
            level.level_star3 = level.targetScore1 = whole;
            break;
        case LevelField::Gold1:
            level.coin_star1 = whole;
            break;
        case LevelField::Gold2:
            level.coin_star2 = whole;
            break;
        case LevelField::Gold3:
            level.coin_star3 = whole;
            break;
        case LevelField::BombFill:
            level.bombFill = fill;
            break;
        case LevelField::RowFill:
            level.horzFill = fill;
            break;
        case LevelField::ColumnFill:
            level.snakeFill = fill;
            break;
        case LevelField::WhirlwindFill:
            level.fireFill = fill;
            break;
        case LevelField::SpecialType:
            level.specialType = whole;
            break;
        case LevelField::ForcedFirst:
            level.forcedFirstBubble = whole;
            break;
        case LevelField::ForcedSecond:
            level.forcedSecondBubble = whole;
            break;
        case LevelField::Rows:
            // Only the count changes here. The caller must resize targetGrids to match, or the
            // record contradicts itself.
            level.totalLineNum = whole;
            break;
    }
}
