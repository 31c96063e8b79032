/*
 * Runs the game one whole frame at a time: the catch-up calls go through step, which counts every
 * frame.
 */
#include "engine/entry/FixedFrame.h"

#include "engine/platform/Clock.h"

namespace gb {
namespace {
uint64_t g_stepped = 0;
}  // namespace

void FixedFrame::step(FrameDrawing drawing) {
    // The clock moves first, so whatever mainLoop runs reads the new frame's time.
    Clock::advanceFrame();
    Director::getInstance()->mainLoop(kSeconds, drawing);
    ++g_stepped;
}

void FixedFrame::catchUp(int count) {
    // A count of 3 gives Skip, Skip, Draw; zero or less runs nothing.
    for (int i = 0; i < count; ++i) step(i == count - 1 ? FrameDrawing::Draw : FrameDrawing::Skip);
}

void FixedFrame::catchUpDrawingOnce(int count) {
    if (count > 0)
        catchUp(count);
    else
        Director::getInstance()->drawAgain();
}

uint64_t FixedFrame::stepped() {
    return g_stepped;
}

}  // namespace gb
