#pragma once
// Aiming with keys or a gamepad: an angle from straight up that the turn keys move, a
// small step per press and faster while a key is held, and the aim point it makes.
// The level hands that point to its touch handlers, so a keyed aim draws the same
// line and fires through the same release as a finger. Frames are the fixed 1/60 s
// frames, so a replayed session turns exactly as the live one did.
#include "engine/base/Types.h"
#include "engine/input/Keys.h"

class KeyAim {
  public:
    // The aim never turns further than this from straight up, so its point stays
    // above the cannon bar.
    static constexpr float kMaxDegrees = 75.f;
    // How far above the gun the aim point lies: far enough that a fine step moves it
    // by more than the few points a finger's jitter may move without re-aiming.
    static constexpr float kReach = 1200.f;
    static constexpr float kStepDegrees = 1.f;
    static constexpr float kFineStepDegrees = 0.25f;
    // A key held this many frames starts turning on its own.
    static constexpr int kHoldFrames = 12;

    // True for a turn key (it changes the held state); others are left alone.
    bool press(gb::Key key);
    bool release(gb::Key key);
    // One frame; true when the angle changed.
    bool advance();
    // Keys took over the aim: the angle starts at where `aim` points from `gun`.
    void takeOver(gb::Vec2 aim, gb::Vec2 gun);
    // A finger aims again: the keys let go until one is pressed.
    void letGo();
    // Nothing held (focus lost, a popup took the keys).
    void releaseAll();

    bool active() const { return m_active; }
    float degrees() const { return m_degrees; }
    gb::Vec2 aimPoint(gb::Vec2 gun) const;

  private:
    struct Held {
        bool down = false;
        int frames = 0;
    };
    Held* heldFor(gb::Key key);
    void turnBy(float degrees);

    bool m_active = false;
    float m_degrees = 0.f;
    Held m_left, m_right, m_fineLeft, m_fineRight;
};
