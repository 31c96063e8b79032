/*
 * Converts between keys, cell centres and neighbouring keys from its own numbers alone, without
 * looking at any cell. A row's shift follows from the parity of its number plus the line count, so
 * changing the line count changes both homes and neighbours.
 */
#include "board/BoardGeometry.h"

#include "profile/LevelCodes.h"

float BoardGeometry::rowHeightFor(float cellWidth) {
    // Worked in double precision so every platform lands on the same float.
    return static_cast<float>(static_cast<double>(cellWidth) * 0.8660253948528064);
}

// With minX 0 and cells 40 wide, column 2 is centred at x 100, or at x 120 in a shifted row. Y
// falls from maxY as the row number grows.
gb::Vec2 BoardGeometry::homeOf(int row, int column, bool shifted) const {
    float x = minX + cellWidth * column + cellWidth / 2;
    if (shifted) x += cellWidth / 2;
    const float y = maxY - row * rowHeight - cellWidth / 2;
    return gb::Vec2{x, y};
}

gb::Vec2 BoardGeometry::homeOf(int key) const {
    const int row = rowOf(key);
    return homeOf(row, columnOf(key), isShiftedRow(row));
}

int BoardGeometry::neighbourKey(int key, int direction) const {
    // This check also keeps rowOf() and columnOf() from dividing by zero, since no key is on a
    // board without columns.
    if (!isOnBoard(key)) return -1;
    const int row = rowOf(key);
    int r = row;
    int c = columnOf(key);
    if (!hexNeighbour(row, c, isShiftedRow(row), direction, r, c)) return -1;
    // The column needs its own check: one step right of the last column would otherwise turn into
    // the first key of the next row.
    if (r < 0 || r >= rowNum || c < 0 || c >= colNum) return -1;
    return r * colNum + c;
}
