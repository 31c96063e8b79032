#pragma once
// The hexagonal grid: keys, cell homes and neighbours. Row 0 is the top row;
// key = row * columns + column.
#include "engine/base/Types.h"

class BoardGeometry {
  public:
    // Mirrors the board's own bookkeeping; the layer keeps these up to date.
    float minX = 0.f;
    float maxY = 0.f;
    float cellWidth = 0.f;
    float rowHeight = 0.f;
    int colNum = 0;
    int rowNum = 0;
    int lineCount = 0;  // its parity decides whether row 0 is shifted

    static float rowHeightFor(float cellWidth);

    int cellCount() const { return colNum * rowNum; }
    bool isOnBoard(int key) const { return key >= 0 && key < cellCount(); }
    int rowOf(int key) const { return key / colNum; }
    int columnOf(int key) const { return key % colNum; }
    bool isShiftedRow(int row) const { return ((row + lineCount) & 1) != 0; }

    gb::Vec2 homeOf(int row, int column, bool shifted) const;
    gb::Vec2 homeOf(int key) const;

    // The neighbouring key in one of the six directions, or -1 off the board.
    int neighbourKey(int key, int direction) const;
};
