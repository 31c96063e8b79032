// Tests and clean-ups of the lists of keys a burst works on.
#include <algorithm>

#include "level/GameLayer.h"
#include "level/bubble.h"

namespace {

// How long a special's burst animation leads the first burst of its batch.
float leadOf(int code) {
    switch (code) {
        case BUBBLE_BOMB:
            return 0.6f;
        case BUBBLE_ROW:
            return 0.9f;
        case BUBBLE_COLUMN:
            return 1.225f;
        case BUBBLE_WHIRLWIND:
            return 1.15f;
        default:
            return 0.f;
    }
}

// The specials whose presence makes a burst happen without a colour group.
bool isTriggeringSpecial(int code) {
    return code >= BUBBLE_BOMB && code <= 29 && code != BUBBLE_SIX_COLOUR && code != BUBBLE_THORN;
}

// The specials whose burst recolours no colour changer.
bool isAreaSpecial(int code) {
    return code == BUBBLE_BOMB || code == BUBBLE_ROW || code == BUBBLE_COLUMN ||
           code == BUBBLE_WHIRLWIND;
}

// The first link piece that never bursts; pieces below it (line 0) do.
constexpr int kFirstLinkedPiece = 1111;

}  // namespace

int GameLayer::codeAt(int key) const {
    auto it = m_bubbleStaticMap.find(key);
    return it == m_bubbleStaticMap.end() ? 0 : it->second->state;
}

float GameLayer::countEraseDeley(const std::vector<int>& list) const {
    float delay = 0.f;
    for (int key : list) delay = std::max(delay, leadOf(codeAt(key)));
    return delay;
}

bool GameLayer::isHaveSpeicalBubbleTriger(const std::vector<int>& list) const {
    return std::any_of(list.begin(), list.end(),
                       [&](int key) { return isTriggeringSpecial(codeAt(key)); });
}

bool GameLayer::needChnageColor(const std::vector<int>& list) const {
    return std::none_of(list.begin(), list.end(),
                        [&](int key) { return isAreaSpecial(codeAt(key)); });
}

bool GameLayer::removeSpecialKey(std::vector<int>& list, int code) const {
    const size_t before = list.size();
    list.erase(
        std::remove_if(list.begin(), list.end(), [&](int key) { return codeAt(key) == code; }),
        list.end());
    return list.size() != before;
}

void GameLayer::removeUnlockChainKey(std::vector<int>& list) const {
    list.erase(std::remove_if(list.begin(), list.end(),
                              [&](int key) { return codeAt(key) >= kFirstLinkedPiece; }),
               list.end());
}
