#pragma once
// What a board cell, a queued bubble or a shot is as far as the rules see it:
// its code and markings, its key and its home. The level's `bubble` adds the
// sprite and the body on top; the board model and its tests use this alone.
#include <vector>

#include "board/BubbleCodes.h"
#include "engine/base/Types.h"

// Where a bubble is in its life; the physics and the contacts go by it.
enum class BubblePhase {
    New = 0,      // just made, or waiting in the cannon's queue
    Flying = 2,   // fired and in flight
    OnBoard = 3,  // in a cell (or landed and about to take one)
    Bonus = 5,    // a bonus shot of a won level
};

class BubbleCell {
  public:
    BubbleCell() = default;
    virtual ~BubbleCell() = default;
    BubbleCell(const BubbleCell&) = delete;
    BubbleCell& operator=(const BubbleCell&) = delete;

    gb::Vec2 m_position;        // where it is drawn now
    gb::Vec2 m_staticPosition;  // its home: cell centre, cannon or next spot
    BubblePhase m_phase = BubblePhase::New;
    int state = 0;  // the bubble code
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
