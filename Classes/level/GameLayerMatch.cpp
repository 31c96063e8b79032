// What a landed shot bursts, as the level names it; the turn's rules decide
// (board/TurnRules), the searches are the board's.
#include "level/GameLayer.h"

// Finds the bubbles a landed shot reaches by running one board search per call over the caller's
// own key list, so the results come back in that list and no search is kept between calls. Unnamed
// parameters play no part in the result. getEraseBubbles works on the layer's shared m_eraseList
// instead, through the turn's rules, and its return value tells whether anything bursts.
bool GameLayer::getSixRoundBubble(int key, std::vector<int>& list, int reference, int filter,
                                  int direction) {
    return m_board.searchOver(list).spread(key, reference, filter, direction);
}

void GameLayer::getSixRoundBubbleList(std::vector<int>& list, int reference, int filter,
                                      int direction) {
    m_board.searchOver(list).flood(reference, filter, direction);
}

void GameLayer::getSixRoundSpecialBubble(int key, std::vector<int>& list, int, int filter) {
    m_board.searchOver(list).setOffSpecialsFrom(key, filter);
}

void GameLayer::getSixRoundSpecialBubbleList(std::vector<int>& list, int, int filter) {
    m_board.searchOver(list).setOffSpecials(filter);
}

void GameLayer::pushSpecailList(int key, std::vector<int>& list) {
    m_board.searchOver(list).addSpecialArea(key);
}

bool GameLayer::getBombBubbleList(int key, std::vector<int>& list, int, int) {
    return m_board.searchOver(list).addBombArea(key);
}

bool GameLayer::getSameRowBubble(int key, std::vector<int>& list, int) {
    return m_board.searchOver(list).addRow(key);
}

bool GameLayer::getSameColumnBubble(int key, std::vector<int>& list, int) {
    return m_board.searchOver(list).addColumn(key);
}

bool GameLayer::getEraseBubbles(int key) {
    const bool bursts = m_rules.findBursts(key, m_eraseList);
    // Set only when something bursts; a shot that bursts nothing leaves the previous stagger in
    // place.
    if (bursts) m_eraseStagger = TurnRules::kBurstStagger;
    return bursts;
}
