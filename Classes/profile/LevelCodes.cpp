/*
 * Resolves the lock and chain numbers of a level grid into geometry on the hexagonal board. A
 * lock's group gives the directions of its arms; each direction can then be passed to
 * hexNeighbour() to step from cell to cell and to chainLineOfDirection() to learn which chain
 * pieces run that way. The functions keep no state.
 */
#include "profile/LevelCodes.h"

std::vector<int> directionsOfLockGroup(int group) {
    switch (group) {
        case 1:
            return {DIRECTION_RIGHT};
        case 2:
            return {DIRECTION_LEFT};
        case 3:
            return {DIRECTION_UP_RIGHT};
        case 4:
            return {DIRECTION_UP_LEFT};
        case 5:
            return {DIRECTION_DOWN_RIGHT};
        case 6:
            return {DIRECTION_DOWN_LEFT};
        case 7:
            return {DIRECTION_RIGHT, DIRECTION_LEFT};
        case 8:
            return {DIRECTION_UP_RIGHT, DIRECTION_DOWN_LEFT};
        case 9:
            return {DIRECTION_UP_LEFT, DIRECTION_DOWN_RIGHT};
        // Group 0, as in a code ending in 01, lands here too.
        default:
            return {};
    }
}

// Opposite directions share a line: 111 covers codes 1110 to 1119. Any value not listed falls to
// 113.
int chainLineOfDirection(int direction) {
    switch (direction) {
        case DIRECTION_LEFT:
        case DIRECTION_RIGHT:
            return 111;
        case DIRECTION_UP_RIGHT:
        case DIRECTION_DOWN_LEFT:
            return 112;
        default:
            return 113;
    }
}

// From row 4, column 3, up-right gives row 3, column 3 when unshifted and column 4 when shifted.
// Results can be -1 or past the edge, so bounds are the caller's to test.
bool hexNeighbour(int row, int column, bool shiftedRow, int direction, int& toRow, int& toColumn) {
    // In a shifted row the cells above and below sit at the same column and
    // one to the right; in an unshifted row at one to the left and the same.
    const int diagonalLeft = shiftedRow ? column : column - 1;
    switch (direction) {
        case DIRECTION_LEFT:
            toRow = row;
            toColumn = column - 1;
            return true;
        case DIRECTION_RIGHT:
            toRow = row;
            toColumn = column + 1;
            return true;
        case DIRECTION_UP_LEFT:
            toRow = row - 1;
            toColumn = diagonalLeft;
            return true;
        case DIRECTION_UP_RIGHT:
            toRow = row - 1;
            toColumn = diagonalLeft + 1;
            return true;
        case DIRECTION_DOWN_LEFT:
            toRow = row + 1;
            toColumn = diagonalLeft;
            return true;
        case DIRECTION_DOWN_RIGHT:
            toRow = row + 1;
            toColumn = diagonalLeft + 1;
            return true;
        // The output arguments stay untouched here.
        default:
            return false;
    }
}
