// Bubbles that no longer hang from the top row fall off the board.
#include "level/GameLayer.h"
#include "level/bubble.h"

void GameLayer::getSeparateBubble(std::vector<int>& list) {
    m_rules.findFalling(m_eraseList, list);
}

float GameLayer::catReleaseStagger(int dropped) {
    // A big drop releases its cats over 0.4 s in all.
    return dropped <= 3 ? 0.1f : 0.4f / static_cast<float>(dropped);
}

void GameLayer::SeparateBubble(float delay) {
    const std::vector<int> keys = m_separateList;
    const float stagger = catReleaseStagger(static_cast<int>(keys.size()));
    float t = delay;
    bool first = true;
    for (int key : keys) {
        if (codeAt(key) == 0) continue;  // gone already
        removeCatByMapKey(key, t);
        // Scored as what falls, before its cell is emptied.
        const int score = getDropBubbleScore(key, m_removedOtherCount != 0);
        m_turnScore += score;
        // All start together; each shows its points when it reaches the floor.
        asBubble(m_board.vacate(key))->playSeparateAction(delay, score, first);
        first = false;
        t += stagger;
    }
    m_separateList.clear();
}
