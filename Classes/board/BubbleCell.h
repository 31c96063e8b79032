#pragma once
// What a board cell, a queued bubble or a shot is as far as the rules see it:
// its code and markings, its key and its home. The level's `bubble` adds the
// sprite and the body on top; the board model and its tests use this alone.
#include <vector>

#include "board/BubbleCodes.h"
#include "engine/base/Types.h"

class BubbleCell {
  public:
    BubbleCell() = default;
    virtual ~BubbleCell() = default;
    BubbleCell(const BubbleCell&) = delete;
    BubbleCell& operator=(const BubbleCell&) = delete;

    gb::Vec2 m_position;        // where it is drawn now
    gb::Vec2 m_staticPosition;  // its home: cell centre, cannon or next spot
    int m_phase = 0;            // 0 new or queued, 2 flying, 3 on the board, 5 bonus shot
    int state = 0;              // the bubble code
    std::vector<int> m_colourCycle;
    int m_colourIndex = 0;
    int m_currentColour = 0;
    int m_chainState = 0;
    int m_reduceMovesState = 0;
    int m_addMovesState = 0;
    int m_addEnergyState = 0;
    BUBBLE_FILTER_TYPE m_filterType = FILTER_SAME_COLOUR;
    int m_mapKey = -1;
    bool m_hasCat = false;
    bool m_noColourSpread = false;
    bool m_hitCeiling = false;
    bool m_isShot = false;
    int m_eraseMark = 0;

    void setFilterTypeByState();
    void changeRandomColor();
    // Becomes a bubble of `code` (what a colour changer does); returns the
    // code it had.
    int recolourTo(int code);
    // The colour it counts as: the one a random-colour bubble shows, else its code.
    int shownCode() const { return state == BUBBLE_RANDOM_COLOUR ? m_currentColour : state; }
};
