#pragma once
// A phone draws when its display asks (60, 90 or 120 times a second, fewer when it is busy);
// the game moves in frames of 1/60 s. Each draw gets the frames that the time since the
// previous draw holds, read from the monotonic time the host gives with the draw, so the
// game keeps its speed on any display. The library reads no clock of its own for this.
#include <cstdint>

#include "engine/entry/FixedStep.h"

namespace gbhost {

class DrawPacing {
  public:
    // Frames to step at a draw at this time. The first draw, and the first after
    // restart(), steps one: there is no previous draw to measure from.
    int framesAt(int64_t monotonicNanoseconds);
    // The time until the next draw is not caught up (back from the background).
    void restart() { *this = DrawPacing(); }

  private:
    gb::FixedStep m_step;
    int64_t m_previous = 0;
    bool m_started = false;
};

}  // namespace gbhost
