// The board's queries as the level names them; the board model answers.
#include <algorithm>

#include "level/GameLayer.h"

// Passes questions about the board straight on to m_board and keeps no answer, so each call sees
// the board as it stands at that moment. Cells are named by integer keys, and a filter narrows
// which bubbles count.
bool GameLayer::checkState(int a, int b, int filter, int key) const {
    return m_board.passes(a, b, filter, key);
}

int GameLayer::getNeighbourKey(int key, int direction) const {
    return m_board.neighbourOf(key, direction);
}

int GameLayer::getNeighbourKey(int key, int direction, int filter) const {
    return m_board.neighbourOf(key, direction, filter);
}

gb::Vec2 GameLayer::getStaticPosition(int key) const {
    return m_board.cellHome(key);
}

bool GameLayer::isShiftedRow(int row) const {
    return m_board.rowIsShifted(row);
}

int GameLayer::getBubblesNumber(int filter) const {
    return m_board.countMatching(filter);
}

int GameLayer::getRandomBubbleKey(int filter) const {
    return m_board.randomKeyMatching(filter);
}

gb::Rect GameLayer::getInnerBoardRect() const {
    return m_board.innerArea();
}

void GameLayer::getBubbleTypeList(std::vector<int>& list, int filter, bool wholeBoard) const {
    // The assignment throws away whatever the caller's vector held. getAllBublle differs: it hands
    // the vector on as it is, so a caller who wants just the board's keys clears it first.
    list = m_board.codesMatching(filter, wholeBoard);
}

void GameLayer::getAllBublle(std::vector<int>& list) const {
    m_board.appendOccupiedKeys(list);
}

bool GameLayer::checkBubbleIsMapHave(int code) const {
    return m_board.holdsCode(code);
}
