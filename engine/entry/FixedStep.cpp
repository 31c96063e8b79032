#include "engine/entry/FixedStep.h"

#include <cmath>

namespace gb {

int FixedStep::advance(double elapsedSeconds) {
    if (!(elapsedSeconds > 0)) return 0;  // also rejects NaN from a broken timer
    m_accumulator += elapsedSeconds;
    // A small tolerance keeps a 60 Hz display from alternating between 0 and 2 frames.
    const double tolerance = kFrame * 0.02;
    int frames = int(std::floor((m_accumulator + tolerance) / kFrame));
    if (frames > m_maxFrames) {
        m_dropped += frames - m_maxFrames;
        frames = m_maxFrames;
        m_accumulator = 0;
        return frames;
    }
    m_accumulator -= frames * kFrame;
    if (m_accumulator < 0) m_accumulator = 0;
    return frames;
}

}  // namespace gb
