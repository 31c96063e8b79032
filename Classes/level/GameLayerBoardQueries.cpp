#include <algorithm>
#include <cstdlib>

#include "level/GameLayer.h"
#include "level/bubble.h"

bool GameLayer::checkState(int a, int b, int filter, int key) const {
    int shownColour = 0;
    if (a == BUBBLE_RANDOM_COLOUR) {
        auto it = m_bubbleStaticMap.find(key);
        if (it != m_bubbleStaticMap.end()) shownColour = it->second->m_currentColour;
    }
    return checkBubbleState(a, b, filter, shownColour);
}

int GameLayer::getNeighbourKey(int key, int direction) const {
    return geometry().neighbourKey(key, direction);
}

int GameLayer::getNeighbourKey(int key, int direction, int filter) const {
    if (filter != FILTER_ANY && filter != FILTER_CHAIN) {
        auto it = m_bubbleStaticMap.find(key);
        // Matching never spreads through a lock.
        if (it != m_bubbleStaticMap.end() && isLockCode(it->second->m_chainState)) return -1;
    }
    return getNeighbourKey(key, direction);
}

gb::Vec2 GameLayer::getStaticPosition(int key) const {
    auto it = m_bubbleStaticMap.find(key);
    if (it == m_bubbleStaticMap.end() || !it->second) return gb::Vec2{0.f, 0.f};
    return it->second->m_staticPosition;
}

bool GameLayer::isShiftedRow(int row) const {
    if (row < 0 || row >= m_rowNum) return false;
    // A shifted row starts half a cell further right than the rows beside it.
    const int besideRow = row == 0 ? 1 : row - 1;
    auto first = m_bubbleStaticMap.find(row * m_colNum);
    auto beside = m_bubbleStaticMap.find(besideRow * m_colNum);
    if (first == m_bubbleStaticMap.end() || beside == m_bubbleStaticMap.end()) return false;
    if (!first->second || !beside->second) return false;
    return first->second->m_staticPosition.x > beside->second->m_staticPosition.x;
}

int GameLayer::getBubblesNumber(int filter) const {
    int n = 0;
    for (const auto& [key, b] : m_bubbleStaticMap) {
        if (checkState(b->state, 0, filter, 0)) ++n;
    }
    return n;
}

int GameLayer::getRandomBubbleKey(int filter) const {
    const int n = getBubblesNumber(filter);
    if (n <= 0) return -1;
    int m = static_cast<int>(lrand48() % n);
    for (const auto& [key, b] : m_bubbleStaticMap) {
        if (!checkState(b->state, 0, filter, 0)) continue;
        if (m-- == 0) return key;
    }
    return -1;
}

gb::Rect GameLayer::getInnerBoardRect() const {
    const float r = m_cellWidth / 2;
    gb::Rect inner = m_bubbleMapRect;
    inner.origin = inner.origin + gb::Vec2{r, r};
    inner.size.width -= 2 * r;
    inner.size.height -= 2 * r;
    return inner;
}

void GameLayer::getBubbleTypeList(std::vector<int>& list, int filter, bool wholeBoard) const {
    list.clear();
    const gb::Rect inner = getInnerBoardRect();
    for (const auto& [key, b] : m_bubbleStaticMap) {
        if (!checkState(b->state, 0, filter, 0)) continue;
        if (!wholeBoard && !inner.containsPoint(b->m_staticPosition)) continue;
        if (std::find(list.begin(), list.end(), b->state) == list.end()) list.push_back(b->state);
    }
}

void GameLayer::getAllBublle(std::vector<int>& list) const {
    for (const auto& [key, b] : m_bubbleStaticMap) {
        if (b->state > 0) list.push_back(key);
    }
}

bool GameLayer::checkBubbleIsMapHave(int code) const {
    if (code >= 12 && code <= 30) return true;
    if (!isPlainColour(code)) return false;
    std::vector<int> colours;
    getBubbleTypeList(colours, FILTER_PLAIN_COLOUR, false);
    return std::find(colours.begin(), colours.end(), code) != colours.end();
}
