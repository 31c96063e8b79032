#pragma once
// The integers of a level grid, as a level file writes them. Both the board
// (which turns them into bubbles) and the level check (which refuses a level
// that would not play) read them through these predicates.
#include <vector>

// Neighbour directions on the hexagonal board.
enum Direction {
    DIRECTION_ALL = 0,
    DIRECTION_LEFT = 1,
    DIRECTION_RIGHT = 2,
    DIRECTION_UP_LEFT = 3,
    DIRECTION_UP_RIGHT = 4,
    DIRECTION_DOWN_LEFT = 5,
    DIRECTION_DOWN_RIGHT = 6,
};

inline bool isPlainColour(int code) {
    return code >= 1 && code <= 7;
}
inline bool isLockCode(int code) {
    return code >= 1011 && code <= 1099;
}
inline bool isChainPieceCode(int code) {
    return code >= 1100 && code <= 1139;
}
inline bool isReduceMovesCode(int code) {
    return code >= 61 && code <= 69;
}
inline bool isAddMovesCode(int code) {
    return code >= 71 && code <= 79;
}
inline bool isAddEnergyCode(int code) {
    return code >= 81 && code <= 89;
}
// A colour with a little cat hanging on it: 50 + the colour.
inline bool isCatCode(int code) {
    return code >= 51 && code <= 59;
}

// How a lock's direction group (its tens digit, 1..9) fans out into directions;
// none for any other group.
std::vector<int> directionsOfLockGroup(int group);
// The line (code / 10) of the chain pieces that run along a direction.
int chainLineOfDirection(int direction);
// The cell beside (row, column) in a direction, whether or not it lies on the
// board; `shiftedRow` tells whether the row starts half a cell further right.
// False when the direction names no single neighbour.
bool hexNeighbour(int row, int column, bool shiftedRow, int direction, int& toRow, int& toColumn);
