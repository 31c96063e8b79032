// What a landed shot bursts: its colour group, the specials it reaches and,
// in a chain reaction, the specials inside their areas.
#include "board/BoardSearch.h"
#include "level/GameLayer.h"
#include "level/bubble.h"

namespace {

bool isAreaShot(int kind) {
    return kind == FILTER_BOMB || kind == FILTER_ROW || kind == FILTER_COLUMN ||
           kind == FILTER_WHIRLWIND;
}

// Fewer touching bubbles of one colour, the shot included, burst nothing.
constexpr size_t kSmallestGroup = 3;

// `group` becomes the shot and every bubble a flood from it reaches.
void floodFromShot(BoardSearch& search, std::vector<int>& group, int key, int reference,
                   int filter) {
    group.assign(1, key);
    search.bind(group);
    search.flood(reference, filter, DIRECTION_ALL);
}

}  // namespace

BoardSearch GameLayer::searchOver(std::vector<int>& list) const {
    return BoardSearch(m_bubbleStaticMap, geometry(), list);
}

bool GameLayer::getSixRoundBubble(int key, std::vector<int>& list, int reference, int filter,
                                  int direction) {
    return searchOver(list).spread(key, reference, filter, direction);
}

void GameLayer::getSixRoundBubbleList(std::vector<int>& list, int reference, int filter,
                                      int direction) {
    searchOver(list).flood(reference, filter, direction);
}

void GameLayer::getSixRoundSpecialBubble(int key, std::vector<int>& list, int, int filter) {
    searchOver(list).setOffSpecialsFrom(key, filter);
}

void GameLayer::getSixRoundSpecialBubbleList(std::vector<int>& list, int, int filter) {
    searchOver(list).setOffSpecials(filter);
}

void GameLayer::pushSpecailList(int key, std::vector<int>& list) {
    searchOver(list).addSpecialArea(key);
}

bool GameLayer::getBombBubbleList(int key, std::vector<int>& list, int, int) {
    return searchOver(list).addBombArea(key);
}

bool GameLayer::getSameRowBubble(int key, std::vector<int>& list, int) {
    return searchOver(list).addRow(key);
}

bool GameLayer::getSameColumnBubble(int key, std::vector<int>& list, int) {
    return searchOver(list).addColumn(key);
}

bool GameLayer::getEraseBubbles(int key) {
    m_eraseList.clear();
    auto found = m_bubbleStaticMap.find(key);
    if (found == m_bubbleStaticMap.end() || found->second->state == 0) return false;
    bubble* shot = found->second;
    const int code = shot->state;
    const int kind = shot->m_filterType;
    m_eraseList.push_back(key);
    // One look at the board serves every search of this shot.
    BoardSearch search = searchOver(m_eraseList);

    // A colour shot touching a thorn bursts even alone; thorns never burst.
    const bool touchedThorn = search.spread(key, code, FILTER_THORN, DIRECTION_ALL);
    removeSpecialKey(m_eraseList, BUBBLE_THORN);

    if (isAreaShot(kind)) {
        search.bind(m_eraseList);
        search.setOffSpecials(FILTER_SPECIAL_TRIGGER);
    } else if (kind == FILTER_SIX_COLOUR) {
        // The group of every colour touching the shot, whatever its size.
        std::vector<int> groups;
        std::vector<int> group;
        for (int colour = 1; colour <= 7; ++colour) {
            floodFromShot(search, group, key, colour, FILTER_SAME_COLOUR);
            groups.insert(groups.end(), group.begin() + 1, group.end());
        }
        search.bind(m_eraseList);
        search.setOffSpecials(FILTER_SPECIAL_TRIGGER);
        // As they are: a cell in two groups, or in a special's area too, is
        // listed again; the turn drops the repeats.
        m_eraseList.insert(m_eraseList.end(), groups.begin(), groups.end());
    } else {
        std::vector<int> group;
        floodFromShot(search, group, key, code, kind);
        search.bind(m_eraseList);
        search.setOffSpecials(FILTER_SPECIAL_TRIGGER);
        if (group.size() >= kSmallestGroup) {
            for (auto k = group.begin() + 1; k != group.end(); ++k) search.add(*k);
        }
    }

    // Stones, thorns and the links of a chain stay whatever reached them.
    removeSpecialKey(m_eraseList, BUBBLE_THORN);
    removeSpecialKey(m_eraseList, BUBBLE_STONE);
    removeUnlockChainKey(m_eraseList);

    bool bursts = false;
    if (isAreaShot(kind)) {
        bursts = !m_eraseList.empty();
    } else {
        bursts = m_eraseList.size() >= kSmallestGroup || kind == FILTER_SIX_COLOUR ||
                 touchedThorn || isHaveSpeicalBubbleTriger(m_eraseList);
    }
    if (touchedThorn && !m_eraseList.empty() && m_eraseList.size() <= 2) {
        // Burst through a thorn alone: it recolours no colour changer.
        m_bubbleStaticMap.at(m_eraseList.front())->m_noColourSpread = true;
    }
    if (bursts) {
        m_eraseStagger = 0.02f;
    } else {
        m_eraseList.clear();
    }
    return bursts;
}
