#include "DrawPacing.h"

namespace gbhost {

int DrawPacing::framesAt(int64_t monotonicNanoseconds) {
    if (!m_started) {
        m_started = true;
        m_previous = monotonicNanoseconds;
        return 1;
    }
    // A time that stands still or goes back steps nothing and keeps the later time.
    if (monotonicNanoseconds <= m_previous) return 0;
    const double elapsed = double(monotonicNanoseconds - m_previous) * 1e-9;
    m_previous = monotonicNanoseconds;
    return m_step.advance(elapsed);
}

}  // namespace gbhost
