#pragma once
// Where a shot fired in a direction lands, told by the aim line's own
// geometry run at the real flight's measures: the shot moves one frame's
// step at a time, is mirrored at the side walls where its edge meets them,
// and stops at the first frame it overlaps a bubble (at the shot's contact
// distance) or reaches the ceiling; the board model then names the free cell
// it snaps into.
#include <vector>

#include "board/Board.h"
#include "engine/base/Types.h"
#include "level/AimGeometry.h"

struct ShotLanding {
    int key = -1;   // the cell it takes; -1 when it finds none
    gb::Vec2 stop;  // where it was when it stopped
    bool hitCeiling = false;
    int frames = 0;
    std::vector<int> passed;  // water bubbles it flew through, in order
};

class ShotPath {
  public:
    // `board` must outlive the path; it is read as it stands now.
    ShotPath(const Board& board, gb::Vec2 gun);

    // The landing of a shot fired along the unit `direction`.
    ShotLanding land(gb::Vec2 direction) const;
    // The unit direction of an aim `degrees` from the positive x axis.
    static gb::Vec2 directionOf(float degrees);

    // The real flight's step per frame: the shot's impulse over its mass, at 60 frames a second.
    static constexpr float kStepPerFrame = 29.613f;

  private:
    const Board& m_board;
    // The aim line's view of the board and the flight's measures; its
    // bubbles stop a shot at the contact distance.
    AimBoard m_walls;
    // Where the shot's centre turns at the walls and stops at the ceiling.
    gb::Rect m_inner;
    gb::Vec2 m_gun;
};
