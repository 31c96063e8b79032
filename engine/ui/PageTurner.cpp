/*
 * Tracks the horizontal offset of a row of pages, where page n rests at -n * width. A drag changes
 * the offset directly; ending it picks a page and starts a timed glide there. The current page
 * changes only in update, or by clamping when the page count drops, so update must keep running
 * for a turn to complete and be reported, even after a jump without animation.
 */
#include "engine/ui/PageTurner.h"

#include <algorithm>

namespace gb {

void PageTurner::setPageWidth(float width) {
    m_width = std::max(0.0f, width);
    m_offset = offsetOf(m_current);
}

void PageTurner::setPageCount(int count) {
    m_count = std::max(0, count);
    m_current = clampPage(m_current);
    m_target = clampPage(m_target);
    m_offset = offsetOf(m_current);
}

int PageTurner::clampPage(int page) const {
    return m_count == 0 ? 0 : std::clamp(page, 0, m_count - 1);
}

void PageTurner::scrollToPage(int page, bool animated) {
    m_target = clampPage(page);
    m_dragging = false;
    if (!animated) {
        m_offset = offsetOf(m_target);
        m_glideTime = -1;
        m_turnPending = m_target != m_current;
        return;
    }
    m_glideFrom = m_offset;
    m_glideTime = 0;
}

void PageTurner::beginDrag() {
    m_dragging = true;
    m_glideTime = -1;
    m_dragStartOffset = m_offset;
}

void PageTurner::dragBy(float dx) {
    if (!m_dragging) return;
    // Past the first and last page the row follows the finger at half speed.
    float lowest = offsetOf(std::max(0, m_count - 1));
    float next = m_offset + dx;
    // With offset 0 on the first page, a drag of 40 would give 40, past the edge, so only 20 is
    // applied.
    if (next > 0 || next < lowest) next = m_offset + dx * 0.5f;
    m_offset = next;
}

void PageTurner::endDrag() {
    if (!m_dragging) return;
    m_dragging = false;
    float moved = m_offset - offsetOf(m_current);
    int page = m_current;
    // At width 200 the limit is 50: a move of -60 turns forward, while -50 glides back. Past
    // either end, scrollToPage clamps the choice.
    if (m_width > 0 && moved < -m_width * kTurnShare) page = m_current + 1;
    if (m_width > 0 && moved > m_width * kTurnShare) page = m_current - 1;
    scrollToPage(page, true);
}

bool PageTurner::update(float dt) {
    if (m_glideTime >= 0) {
        m_glideTime += dt;
        // The small allowance lands a glide on its due frame despite float steps.
        float t = std::min(1.0f, (m_glideTime + 1e-4f) / kGlideSeconds);
        // Eases out: half the time covers 75% of the distance.
        float eased = 1 - (1 - t) * (1 - t);
        m_offset = m_glideFrom + (offsetOf(m_target) - m_glideFrom) * eased;
        if (t >= 1) {
            m_glideTime = -1;
            m_offset = offsetOf(m_target);
            m_turnPending = m_target != m_current;
        }
    }
    if (m_turnPending) {
        m_turnPending = false;
        m_current = m_target;
        return true;
    }
    return false;
}

}  // namespace gb
