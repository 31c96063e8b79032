#pragma once
// How the board scrolls: into place during the intro, then in play so that
// its lowest bubble stays between 5 and 7 radii above the dead line and its
// top edge never comes into view. Distances are in points; the level moves
// the board by them.
#include "level/GameStep.h"

// Where the board stands this frame.
struct BoardStand {
    float lowestAboveLine = 8000.f;  // the lowest bubble's home above the dead line
    float radius = 0.f;              // a bubble's
    bool hasTopLine = false;
    float topLineY = 0.f;  // the board's top edge, as drawn
    float boardTop = 0.f;  // the top of the board's area
};

class BoardScroll {
  public:
    static constexpr float kDeadLineY = 210.f;
    // Rows of the grid in view when the intro ends.
    static constexpr int kRowsInView = 7;

    // The state of a board in play (neither lost nor in the intro).
    static DeadLineState standing(const BoardStand& stand);
    // How far the board moves in one play frame by its state; the three
    // whirlwind shots aim at a board that stands still.
    static float playDistance(DeadLineState state, float dt, const BoardStand& stand,
                              float screenHeight, float lowestAimY, bool whirlwindsFlying);
    // The intro's rise this frame; a tap makes it five times faster.
    static float introDistance(float dt, int introSpeed);
    // A level with no more rows than those in view has them in view from the
    // start: it has no intro to scroll.
    static bool startsInView(int gridRows) { return gridRows <= kRowsInView; }
    // The intro is over once the board has risen past all but the rows in view.
    static bool introOver(float risenRows, int gridRows);
};
