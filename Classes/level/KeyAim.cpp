/*
 * Turns key presses and holds into an angle from straight up, and that angle into an aim point.
 * press turns one step at once and marks the key as down, advance adds the held turn once a frame,
 * and aimPoint places the point from the angle. Apart from the reset in takeOver, the angle
 * changes through turnBy, which keeps it within 75 degrees either way.
 */
#include "level/KeyAim.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kDegreesToRadians = 3.14159265f / 180.f;
// Held: the turn starts at this many degrees a frame and speeds up to the top speed
// within half a second.
constexpr float kHeldStartPerFrame = 0.75f;
constexpr float kHeldGainPerFrame = 0.05f;
constexpr float kHeldTopPerFrame = 2.f;
constexpr float kFineHeldPerFrame = 0.1f;

// Frames 1 to 11 of a hold give 0, frame 12 gives 0.75 degrees, frame 22 gives 1.25, and from
// frame 37 on the turn stays at 2.
float heldTurn(int framesHeld, bool fine) {
    const int turning = framesHeld - KeyAim::kHoldFrames;
    if (turning < 0) return 0.f;
    if (fine) return kFineHeldPerFrame;
    return std::min(kHeldTopPerFrame, kHeldStartPerFrame + kHeldGainPerFrame * float(turning));
}

}  // namespace

KeyAim::Held* KeyAim::heldFor(gb::Key key) {
    switch (key) {
        case gb::Key::Left:
            return &m_left;
        case gb::Key::Right:
            return &m_right;
        case gb::Key::FineLeft:
            return &m_fineLeft;
        case gb::Key::FineRight:
            return &m_fineRight;
        default:
            return nullptr;
    }
}

void KeyAim::turnBy(float degrees) {
    m_degrees = std::max(-kMaxDegrees, std::min(kMaxDegrees, m_degrees + degrees));
}

bool KeyAim::press(gb::Key key) {
    Held* held = heldFor(key);
    if (!held) return false;
    m_active = true;
    // A repeated press of a key that is already down is taken but neither steps again nor restarts
    // its frame count.
    if (held->down) return true;
    held->down = true;
    held->frames = 0;
    const bool fine = held == &m_fineLeft || held == &m_fineRight;
    const float step = fine ? kFineStepDegrees : kStepDegrees;
    turnBy(held == &m_left || held == &m_fineLeft ? -step : step);
    return true;
}

bool KeyAim::release(gb::Key key) {
    Held* held = heldFor(key);
    if (!held) return false;
    held->down = false;
    held->frames = 0;
    return true;
}

bool KeyAim::advance() {
    const float before = m_degrees;
    auto turn = [this](Held& held, bool fine, float sign) {
        if (!held.down) return;
        ++held.frames;
        turnBy(sign * heldTurn(held.frames, fine));
    };
    turn(m_left, false, -1.f);
    turn(m_right, false, 1.f);
    turn(m_fineLeft, true, -1.f);
    turn(m_fineRight, true, 1.f);
    // A key held against the limit leaves the angle as it was, so this gives false.
    return m_degrees != before;
}

void KeyAim::takeOver(gb::Vec2 aim, gb::Vec2 gun) {
    m_active = true;
    const gb::Vec2 d = aim - gun;
    m_degrees = 0.f;
    // x comes first in atan2 to measure from straight up: a point 100 right and 100 above gives 45
    // degrees. A point level with or below the gun leaves the angle at 0.
    if (d.y > 0.f) turnBy(std::atan2(d.x, d.y) / kDegreesToRadians);
}

void KeyAim::letGo() {
    m_active = false;
    releaseAll();
}

void KeyAim::releaseAll() {
    m_left = m_right = m_fineLeft = m_fineRight = Held();
}

gb::Vec2 KeyAim::aimPoint(gb::Vec2 gun) const {
    const float a = m_degrees * kDegreesToRadians;
    // A whole y, as the level reads a finger's point.
    return gb::Vec2(gun.x + std::sin(a) * kReach, std::trunc(gun.y + std::cos(a) * kReach));
}
