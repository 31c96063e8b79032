/*
 * Turns touches, clock and cannon into a line of dots that can be aimed and fired. Touch calls
 * record the aim point and, on release, a shoot target; advanceLine then decides each frame
 * whether the line shows and moves the phase on, and layLines places the dots from those stored
 * values. Dots must first be made by rebuildDots, because the lines only move and show the sprites
 * they already have.
 */
#include "level/AimLine.h"

#include <cstdlib>

#include "board/BubbleCodes.h"
#include "level/BubbleSprites.h"
#include "engine/sprites/Sprite.h"

namespace {

constexpr float kDotScale = 0.22f;

// Spare dots are hidden and kept for a longer trace. The vector's size goes to tracePoints as the
// count, and the result must not exceed it: dots are indexed without a check.
void layDots(const AimBoard& board, std::vector<gb::Sprite*>& dots, gb::Vec2 start,
             gb::Vec2 direction, float phase, bool bounce, bool stopsAtWater) {
    const std::vector<gb::Vec2> points = AimGeometry::tracePoints(
        board, start, direction, phase, bounce, static_cast<int>(dots.size()), stopsAtWater);
    for (size_t i = 0; i < points.size(); ++i) {
        dots[i]->setPosition(points[i]);
        dots[i]->setScale(kDotScale);
        dots[i]->setVisible(true);
    }
    for (size_t i = points.size(); i < dots.size(); ++i) dots[i]->setVisible(false);
}

void hideAll(std::vector<gb::Sprite*>& dots) {
    for (gb::Sprite* dot : dots) dot->setVisible(false);
}

void remakeDots(gb::Node* parent, std::vector<gb::Sprite*>& dots, int code) {
    // The vector holds plain pointers, so it is emptied as soon as the old sprites leave their
    // parent.
    for (gb::Sprite* dot : dots) dot->removeFromParentAndCleanup(true);
    dots.clear();
    for (int i = 0; i < AimGeometry::kDotsPerLine; ++i) {
        gb::Sprite* dot = createBubbleSprite(code);
        dot->setVisible(false);
        parent->addChild(dot);
        dots.push_back(dot);
    }
}

}  // namespace

bool AimLine::touchBegan(gb::Vec2 point, bool paused) {
    if (paused || point.y < m_lowestAimY) return false;
    m_touching = true;
    m_aimPoint = point;
    return true;
}

bool AimLine::touchMoved(gb::Vec2 point, bool paused) {
    if (paused || point.y < m_lowestAimY) return false;
    m_touching = true;
    const int dx = static_cast<int>(point.x - m_aimPoint.x);
    const int dy = static_cast<int>(point.y - m_aimPoint.y);
    // The difference is cut to whole points, so 4.9 still counts as 4 and is ignored, while 5
    // moves the aim. An ignored move leaves m_aimPoint alone, so a slow drag adds up until it
    // passes the limit.
    if (std::abs(dx) <= 4 && std::abs(dy) <= 4) return false;
    m_aimPoint = point;
    return true;
}

bool AimLine::touchEnded(gb::Vec2 point, bool blocked) {
    m_touching = false;
    if (blocked || point.y < m_lowestAimY) return false;
    m_shootTarget = point;
    return true;
}

bool AimLine::coolingDown(int64_t now) const {
    // With a last shot at 1000, 1167 still cools down and 1168 does not. The absolute difference
    // keeps a clock set far back from blocking shots for long.
    return std::llabs(now - m_lastShotTime) < kShotCoolDownMs;
}

bool AimLine::acceptShotAt(int64_t now) {
    if (coolingDown(now)) return false;
    m_lastShotTime = now;
    return true;
}

AimLine::LineFrame AimLine::advanceLine(float dt, int64_t now, bool canAim) {
    // Returns before any state changes, so m_shown and m_phase come out of the cooldown as they
    // went in.
    if (coolingDown(now)) return LineFrame::Off;
    // Unlike a lifted finger, this keeps the phase: a finger still held gets Started again later
    // and the flow resumes where it stopped.
    if (!canAim) {
        if (m_shown) {
            hideDots();
            m_shown = false;
        }
        return LineFrame::Off;
    }
    if (!m_touching) {
        if (!m_shown) return LineFrame::Off;
        hideDots();
        m_shown = false;
        m_phase = 0.f;
        return LineFrame::Lifted;
    }
    const bool started = !m_shown;
    m_shown = true;
    m_phase += dt;
    // A phase of 0.95 plus a dt of 0.1 gives 1.05, which wraps to 0.05.
    if (m_phase > 1.f) m_phase -= 1.f;
    return started ? LineFrame::Started : LineFrame::Held;
}

gb::Vec2 AimLine::sideAim(gb::Vec2 aim, float radians, gb::Vec2 gun) const {
    // The aim is relative to the gun, so the height limit is too: 210 with the gun at 110 becomes
    // 100.
    return AimGeometry::turnedAim(aim, radians, m_lowestAimY - gun.y);
}

void AimLine::layLines(const AimBoard& board, gb::Vec2 gun, int gunCode) {
    // A super bubble flies through everything: its line shows the first it meets.
    const bool super = gunCode == BUBBLE_SUPER;
    const bool bounce = m_bounce && !super;
    const gb::Vec2 aim = m_aimPoint - gun;
    layDots(board, m_dots, gun, AimGeometry::unit(aim), m_phase, bounce, super);
    if (gunCode != BUBBLE_WHIRLWIND) return;
    const float turn = AimGeometry::kSideTurnRadians;
    layDots(board, m_rightDots, gun, sideAim(aim, -turn, gun), m_phase, bounce, false);
    layDots(board, m_leftDots, gun, sideAim(aim, turn, gun), m_phase, bounce, false);
}

void AimLine::rebuildDots(gb::Node* parent, int gunCode) {
    remakeDots(parent, m_dots, gunCode);
    if (gunCode == BUBBLE_WHIRLWIND) {
        remakeDots(parent, m_leftDots, gunCode);
        remakeDots(parent, m_rightDots, gunCode);
    }
}

void AimLine::hideDots() {
    hideAll(m_dots);
    hideAll(m_leftDots);
    hideAll(m_rightDots);
}

void AimLine::resetForLevel() {
    m_bounce = false;
    m_lastShotTime = 0;
}
