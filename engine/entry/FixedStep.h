#pragma once
// Turns wall-clock time into whole game frames of 1/60 s. After a stall it catches up a
// few frames at most and drops the rest, so the game slows down instead of racing.
#include <cstdint>

namespace gb {

class FixedStep {
  public:
    static constexpr double kFrame = 1.0 / 60.0;

    explicit FixedStep(int maxCatchUpFrames = 4) : m_maxFrames(maxCatchUpFrames) {}

    // Seconds since the previous call; returns how many frames to run now.
    int advance(double elapsedSeconds);
    // Seconds until the next frame is due (for pacing without vsync).
    double untilNextFrame() const { return kFrame - m_accumulator; }
    int64_t droppedFrames() const { return m_dropped; }

  private:
    int m_maxFrames;
    double m_accumulator = 0;
    int64_t m_dropped = 0;
};

}  // namespace gb
