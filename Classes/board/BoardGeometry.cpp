#include "board/BoardGeometry.h"

float BoardGeometry::rowHeightFor(float cellWidth) {
    // Worked in double precision so every platform lands on the same float.
    return static_cast<float>(static_cast<double>(cellWidth) * 0.8660253948528064);
}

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
    if (!isOnBoard(key)) return -1;
    const int row = rowOf(key);
    const int column = columnOf(key);
    // In a shifted row the cells above and below sit at the same column and
    // one to the right; in an unshifted row at one to the left and the same.
    const int diagonalLeft = isShiftedRow(row) ? column : column - 1;
    int r = row;
    int c = column;
    switch (direction) {
        case 1:
            c = column - 1;
            break;
        case 2:
            c = column + 1;
            break;
        case 3:
            r = row - 1;
            c = diagonalLeft;
            break;
        case 4:
            r = row - 1;
            c = diagonalLeft + 1;
            break;
        case 5:
            r = row + 1;
            c = diagonalLeft;
            break;
        case 6:
            r = row + 1;
            c = diagonalLeft + 1;
            break;
        default:
            return -1;
    }
    if (r < 0 || r >= rowNum || c < 0 || c >= colNum) return -1;
    return r * colNum + c;
}
