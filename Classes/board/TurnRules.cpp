#include "board/TurnRules.h"

#include <algorithm>

namespace {

// Fewer touching bubbles of one colour, the shot included, burst nothing.
constexpr size_t kSmallestGroup = 3;

// `group` becomes the shot and every bubble a flood from it reaches.
void floodFromShot(BoardSearch& search, std::vector<int>& group, int key, int reference,
                   int filter) {
    group.assign(1, key);
    search.bind(group);
    search.flood(reference, filter, DIRECTION_ALL);
}

// What one bubble is worth when it bursts (or falls); a cat on it is worth 500 more.
int pointsFor(const BubbleCell* b, bool bonus, bool falling) {
    if (!b) return 0;
    const int code = b->state;
    if (isColourLike(code)) {
        const int base = falling ? (bonus ? 50 : 20) : (bonus ? 25 : 10);
        return b->m_hasCat ? base + 500 : base;
    }
    if (isSpecialCounted(code) || code == BUBBLE_BLANK_SPECIAL) return 50;
    return falling ? 50 : 25;
}

}  // namespace

bool TurnRules::findBursts(int key, std::vector<int>& list) {
    list.clear();
    BubbleCell* shot = m_board.cell(key);
    if (!shot || shot->state == 0) return false;
    const int code = shot->state;
    const int kind = shot->m_filterType;
    const bool areaShot = areaSpecialOfKind(kind) != nullptr;
    list.push_back(key);
    // One look at the board serves every search of this shot.
    BoardSearch search = m_board.searchOver(list);

    // A colour shot touching a thorn bursts even alone; thorns never burst.
    const bool touchedThorn = search.spread(key, code, FILTER_THORN, DIRECTION_ALL);
    dropCode(list, BUBBLE_THORN);

    if (areaShot) {
        search.bind(list);
        search.setOffSpecials(FILTER_SPECIAL_TRIGGER);
    } else if (kind == FILTER_SIX_COLOUR) {
        // The group of every colour touching the shot, whatever its size.
        std::vector<int> groups;
        std::vector<int> group;
        for (int colour = 1; colour <= 7; ++colour) {
            floodFromShot(search, group, key, colour, FILTER_SAME_COLOUR);
            groups.insert(groups.end(), group.begin() + 1, group.end());
        }
        search.bind(list);
        search.setOffSpecials(FILTER_SPECIAL_TRIGGER);
        // As they are: a cell in two groups, or in a special's area too, is
        // listed again; the turn drops the repeats.
        list.insert(list.end(), groups.begin(), groups.end());
    } else {
        std::vector<int> group;
        floodFromShot(search, group, key, code, kind);
        search.bind(list);
        search.setOffSpecials(FILTER_SPECIAL_TRIGGER);
        if (group.size() >= kSmallestGroup) {
            for (auto k = group.begin() + 1; k != group.end(); ++k) search.add(*k);
        }
    }

    // Stones, thorns and the links of a chain stay whatever reached them.
    dropCode(list, BUBBLE_THORN);
    dropCode(list, BUBBLE_STONE);
    dropLinkedPieces(list);

    bool bursts = false;
    if (areaShot) {
        bursts = !list.empty();
    } else {
        bursts = list.size() >= kSmallestGroup || kind == FILTER_SIX_COLOUR || touchedThorn ||
                 holdsTriggeringSpecial(list);
    }
    if (touchedThorn && !list.empty() && list.size() <= 2) {
        // Burst through a thorn alone: it recolours no colour changer.
        m_board.cell(list.front())->m_noColourSpread = true;
    }
    if (!bursts) list.clear();
    return bursts;
}

void TurnRules::setOffSpecials(std::vector<int>& list) const {
    m_board.searchOver(list).setOffSpecials(FILTER_SPECIAL_TRIGGER);
}

float TurnRules::burstLead(const std::vector<int>& list) const {
    float delay = 0.f;
    for (int key : list) {
        if (const AreaSpecial* special = areaSpecialOfCode(m_board.codeOf(key)))
            delay = std::max(delay, special->burstLead);
    }
    return delay;
}

bool TurnRules::holdsTriggeringSpecial(const std::vector<int>& list) const {
    return std::any_of(list.begin(), list.end(),
                       [&](int key) { return isTriggeringSpecial(m_board.codeOf(key)); });
}

bool TurnRules::recoloursChangers(const std::vector<int>& list) const {
    return std::none_of(list.begin(), list.end(),
                        [&](int key) { return areaSpecialOfCode(m_board.codeOf(key)) != nullptr; });
}

bool TurnRules::dropCode(std::vector<int>& list, int code) const {
    const size_t before = list.size();
    list.erase(std::remove_if(list.begin(), list.end(),
                              [&](int key) { return m_board.codeOf(key) == code; }),
               list.end());
    return list.size() != before;
}

void TurnRules::dropLinkedPieces(std::vector<int>& list) const {
    list.erase(std::remove_if(list.begin(), list.end(),
                              [&](int key) { return m_board.codeOf(key) >= kFirstLinkedPiece; }),
               list.end());
}

void TurnRules::findFalling(const std::vector<int>& bursting, std::vector<int>& list) const {
    const int columns = m_board.columns();
    // The top row holds the board; a bubble about to burst holds nothing.
    std::vector<int> hanging;
    BoardSearch search = m_board.searchOver(hanging);
    for (int key = 0; key < columns; ++key) {
        const bool burstsNow = std::find(bursting.begin(), bursting.end(), key) != bursting.end();
        if (search.code(key) != 0 && !burstsNow) search.add(key);
    }
    // Locks and chain links hold like any bubble.
    search.flood(0, FILTER_ANY, DIRECTION_ALL);

    const int cells = search.geometry().cellCount();
    std::vector<char> listedBefore(static_cast<size_t>(std::max(cells, 0)), 0);
    for (int key : list) {
        if (search.geometry().isOnBoard(key)) listedBefore[key] = 1;
    }
    for (int key = cells - 1; key >= columns; --key) {
        if (search.code(key) != 0 && !search.listed(key) && !listedBefore[key]) list.push_back(key);
    }
}

std::vector<int> TurnRules::changersBeside(int key) const {
    std::vector<int> changers;
    const int code = m_board.codeOf(key);
    if (!isPlainColour(code) && code != BUBBLE_RANDOM_COLOUR) return changers;
    m_board.searchOver(changers).spread(key, code, FILTER_COLOUR_CHANGER, DIRECTION_ALL);
    return changers;
}

int TurnRules::burstPoints(int key, bool bonus) const {
    return pointsFor(m_board.cell(key), bonus, false);
}

int TurnRules::fallPoints(int key, bool bonus) const {
    return pointsFor(m_board.cell(key), bonus, true);
}

void TurnRules::countBatch(const std::vector<int>& list, BatchCounts& counts) const {
    for (int key : list) {
        const BubbleCell* b = m_board.cell(key);
        if (!b) continue;
        if (isColourLike(b->state)) {
            counts.colour += 1;
            if (b->m_hasCat) counts.cat += 1;
        } else if (isSpecialCounted(b->state)) {
            counts.special += 1;
        } else {
            counts.other += 1;
        }
    }
}
