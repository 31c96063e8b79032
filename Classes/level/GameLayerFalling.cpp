// Bubbles that no longer hang from the top row fall off the board.
#include <algorithm>

#include "board/BoardSearch.h"
#include "level/GameLayer.h"
#include "level/bubble.h"

void GameLayer::getSeparateBubble(std::vector<int>& list) {
    // The top row holds the board; a bubble about to burst holds nothing.
    std::vector<int> hanging;
    BoardSearch search = searchOver(hanging);
    for (int key = 0; key < m_colNum; ++key) {
        const bool bursting =
            std::find(m_eraseList.begin(), m_eraseList.end(), key) != m_eraseList.end();
        if (search.code(key) != 0 && !bursting) search.add(key);
    }
    // Locks and chain links hold like any bubble.
    search.flood(0, FILTER_ANY, DIRECTION_ALL);

    const int cells = search.geometry().cellCount();
    std::vector<char> listedBefore(static_cast<size_t>(std::max(cells, 0)), 0);
    for (int key : list) {
        if (search.geometry().isOnBoard(key)) listedBefore[key] = 1;
    }
    for (int key = cells - 1; key >= m_colNum; --key) {
        if (search.code(key) != 0 && !search.listed(key) && !listedBefore[key]) list.push_back(key);
    }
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
        takeBubble(key)->playSeparateAction(delay, score, first);
        first = false;
        t += stagger;
    }
    m_separateList.clear();
}
