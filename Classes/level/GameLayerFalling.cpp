// Bubbles that no longer hang from the top row fall off the board: the turn's
// rules find them and score them, the level plays the fall.
#include "level/GameLayer.h"

void GameLayer::getSeparateBubble(std::vector<int>& list) {
    m_rules.findFalling(m_eraseList, list);
}

void GameLayer::SeparateBubble(float delay) {
    const std::vector<int> keys = m_separateList;
    TurnResult result;
    result.turnScore = m_turnScore;
    m_turn.dropKeys(keys, delay, m_removedOtherCount != 0, result);
    m_separateList.clear();
    playFalls(result);
}
