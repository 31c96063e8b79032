#pragma once
// One level: its definition from the configuration file and the player's
// progress on it. A plain value type; copying copies the grid.
#include <vector>

struct LevelData {
    int index = 0;  // 0-based; shown as index + 1
    int targetKind = 0;
    int targetScore = 0;
    int targetScore1 = 0;
    int targetbubble = 0;  // shots the level allows
    int targetcat = 0;
    int specialType = 0;   // 0 none, 1 reduce-moves, 2 death, 3 drain (the special prop)
    int star = 0;          // stars earned so far
    int score = 0;         // best score so far
    int totalLineNum = 0;  // rows of targetGrids
    int level_star1 = 0;
    int level_star2 = 0;
    int level_star3 = 0;
    int coin_star1 = 0;
    int coin_star2 = 0;
    int coin_star3 = 0;
    int forcedFirstBubble = 0;
    int forcedSecondBubble = 0;
    float bombFill = 0.0f;
    float horzFill = 0.0f;
    float snakeFill = 0.0f;
    float fireFill = 0.0f;
    std::vector<std::vector<int>> targetGrids;  // [row][column], row 0 on top
};
