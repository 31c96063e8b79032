/*
 * Builds a separate Board with the source's size, line count and cells, each cell a new object
 * owned by the copy.
 */
#include "BoardCopy.h"

namespace {

// Copies field by field, so a BubbleCell field not named here keeps its default in the copy; a new
// field that matters to the board must be added.
void copyCell(const BubbleCell& from, BubbleCell& to) {
    to.m_position = from.m_position;
    to.m_staticPosition = from.m_staticPosition;
    to.m_phase = from.m_phase;
    to.state = from.state;
    to.m_colourCycle = from.m_colourCycle;
    to.m_colourIndex = from.m_colourIndex;
    to.m_currentColour = from.m_currentColour;
    to.m_chainState = from.m_chainState;
    to.m_reduceMovesState = from.m_reduceMovesState;
    to.m_addMovesState = from.m_addMovesState;
    to.m_addEnergyState = from.m_addEnergyState;
    to.m_filterType = from.m_filterType;
    to.m_mapKey = from.m_mapKey;
    to.m_hasCat = from.m_hasCat;
    to.m_noColourSpread = from.m_noColourSpread;
    to.m_hitCeiling = from.m_hitCeiling;
    to.m_isShot = from.m_isShot;
    to.m_eraseMark = from.m_eraseMark;
}

}  // namespace

std::unique_ptr<Board> copyBoard(const Board& from) {
    auto copy = std::make_unique<Board>();
    copy->setSize(from.area(), from.cellWidth(), from.columns(), from.rows());
    copy->setLineCount(from.lineCount());
    for (int key = 0; key < from.heldCells(); ++key) {
        auto cell = std::make_unique<BubbleCell>();
        // A key without a cell in the source still gets a default BubbleCell in the copy.
        if (const BubbleCell* c = from.cell(key)) copyCell(*c, *cell);
        copy->put(key, std::move(cell));
    }
    return copy;
}
