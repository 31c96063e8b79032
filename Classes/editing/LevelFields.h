#pragma once
// The fields of a level record a designer sets by hand, each with its name in
// the configuration file and the step one press of the panel's arrows moves
// it by (their ranges are the configuration's check, profile/LevelCheck). The
// one table the editor's panel, its refusals and its dump read.
#include <string>

#include "profile/LevelData.h"

enum class LevelField {
    Moves,
    Star1,
    Star2,
    Star3,
    Gold1,
    Gold2,
    Gold3,
    BombFill,
    RowFill,
    ColumnFill,
    WhirlwindFill,
    SpecialType,
    ForcedFirst,
    ForcedSecond,
    Rows,
};

struct LevelFieldInfo {
    LevelField field;
    const char* key;    // its name in the configuration file
    const char* label;  // as the panel shows it
    double step;
    bool fraction;  // a fill from 0 to 1; the others are whole numbers
};

constexpr int kLevelFieldCount = 15;
const LevelFieldInfo& levelFieldInfo(LevelField field);
const LevelFieldInfo* levelFieldByKey(const std::string& key);
LevelField levelFieldAt(int index);

double fieldValue(const LevelData& level, LevelField field);
// Sets the value as it stands; the range is the checks' business.
void setFieldValue(LevelData& level, LevelField field, double value);
