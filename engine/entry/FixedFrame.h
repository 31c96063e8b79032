#pragma once
// The one way a frame enters the game: every loop (the desktop window, the headless
// runner, the examples, the host's draw call) steps the game through FixedFrame, so
// each frame is the same 1/60 s on the clock and in the director.
#include <cstdint>

#include "engine/director/Director.h"

namespace gb {

class FixedFrame {
  public:
    static constexpr float kSeconds = 1.0f / 60;

    // Advances the clock by one frame (the virtual clock; the real one runs by itself),
    // then runs one director frame of kSeconds.
    static void step(FrameDrawing drawing = FrameDrawing::Draw);
    // `count` frames in a row, as a loop catching up after a stall: every one updates,
    // only the last draws.
    static void catchUp(int count);
    // As catchUp, but with no frame due the frame as it stands is drawn again: a surface
    // that shows only what each call draws into it (a phone's) gets a picture every time.
    static void catchUpDrawingOnce(int count);
    // Frames stepped in this process; the script player and the session recorder count
    // by it.
    static uint64_t stepped();
};

}  // namespace gb
