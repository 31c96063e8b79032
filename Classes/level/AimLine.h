#pragma once
// The player's aim: where the finger is, where it was lifted, when the last
// shot left, and the dotted line from the cannon with its flow. It decides
// what a touch means; the level acts on the answer (takes the gun, fires,
// plays the animal).
#include <cstdint>
#include <vector>

#include "level/AimGeometry.h"

namespace gb {
class Node;
class Sprite;
}  // namespace gb

class AimLine {
  public:
    // Below this y lies the cannon bar: touches there do not aim.
    static constexpr float kLowestAimY = 210.f;
    // A release this soon after the last accepted shot does not fire, and the
    // line stays away as long.
    static constexpr int64_t kShotCoolDownMs = 168;

    // What a frame does with the line.
    enum class LineFrame {
        Off,      // nothing to draw
        Lifted,   // the finger was lifted: the line went away
        Started,  // the line shows from this frame on
        Held,     // the line stays
    };

    // Each returns whether the level takes the gun for this touch.
    bool touchBegan(gb::Vec2 point, bool paused);
    bool touchMoved(gb::Vec2 point, bool paused);
    void touchCancelled() { m_touching = false; }
    // The finger is up; true when the release aims a shot (`blocked`: paused
    // or a shot under way).
    bool touchEnded(gb::Vec2 point, bool blocked);
    // A shot may leave at `now`; the time is kept when it does.
    bool acceptShotAt(int64_t now);
    // Advances the line's state and flow; `canAim`: in play, no shot under way.
    LineFrame advanceLine(float dt, int64_t now, bool canAim);

    // Lays the main line from `gun` to the aim point, and for a whirlwind the
    // two side lines; a super bubble's line never bounces.
    void layLines(const AimBoard& board, gb::Vec2 gun, int gunCode);
    // The dots again for the gun bubble's code, under `parent`.
    void rebuildDots(gb::Node* parent, int gunCode);
    void hideDots();
    // A side direction of a whirlwind shot from `gun`.
    gb::Vec2 sideAim(gb::Vec2 aim, float radians, gb::Vec2 gun) const;

    // A new level: no aim-line prop, no shot yet.
    void resetForLevel();
    // The aim-line prop: the line is mirrored at the side walls.
    void setBounce(bool bounce) { m_bounce = bounce; }
    // Where the next shot goes, as if the finger had been lifted there.
    void setShootTarget(gb::Vec2 target) { m_shootTarget = target; }

    gb::Vec2 aimPoint() const { return m_aimPoint; }
    gb::Vec2 shootTarget() const { return m_shootTarget; }
    int64_t lastShotTime() const { return m_lastShotTime; }
    bool isTouching() const { return m_touching; }
    bool isShown() const { return m_shown; }
    bool bounces() const { return m_bounce; }
    float lowestAimY() const { return m_lowestAimY; }
    const std::vector<gb::Sprite*>& mainDots() const { return m_dots; }
    const std::vector<gb::Sprite*>& leftDots() const { return m_leftDots; }
    const std::vector<gb::Sprite*>& rightDots() const { return m_rightDots; }

  private:
    bool coolingDown(int64_t now) const;

    gb::Vec2 m_aimPoint;
    gb::Vec2 m_shootTarget;
    int64_t m_lastShotTime = 0;
    bool m_touching = false;
    bool m_shown = false;
    // 0 <= phase < 1: how far along a step the dots are, so the line flows.
    float m_phase = 0.f;
    bool m_bounce = false;
    float m_lowestAimY = kLowestAimY;
    std::vector<gb::Sprite*> m_dots;
    std::vector<gb::Sprite*> m_leftDots;
    std::vector<gb::Sprite*> m_rightDots;
};
