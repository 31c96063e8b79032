/*
 * Flies a shot frame by frame until it meets a bubble or the ceiling, then asks the board which
 * cell it takes. The constructor takes the walls and bubbles once, and each landing is then worked
 * out from that snapshot.
 */
#include "ShotPath.h"

#include <algorithm>
#include <cmath>

#include "level/AimGeometry.h"

namespace {

// Ends a flight that meets nothing; its last point is still snapped to a cell.
constexpr int kMostFrames = 400;
constexpr float kPi = 3.14159265358979f;

}  // namespace

ShotPath::ShotPath(const Board& board, gb::Vec2 gun)
    : m_board(board), m_walls(AimGeometry::snapshot(board, gun.y)), m_gun(gun) {
    m_walls.radius = m_walls.contact;
    m_inner =
        gb::Rect{{m_walls.leftWall, 0.f}, {m_walls.rightWall - m_walls.leftWall, m_walls.ceiling}};
}

gb::Vec2 ShotPath::directionOf(float degrees) {
    const float a = degrees * kPi / 180.f;
    return gb::Vec2{std::cos(a), std::sin(a)};
}

ShotLanding ShotPath::land(gb::Vec2 direction) const {
    ShotLanding landing;
    const float ceiling = m_walls.ceiling;
    gb::Vec2 step{direction.x * kStepPerFrame, direction.y * kStepPerFrame};
    gb::Vec2 p = AimGeometry::launchPoint(m_walls, m_gun, step);
    for (int frame = 1; frame <= kMostFrames; ++frame) {
        const gb::Vec2 q = AimGeometry::stepFrom(m_inner, p, step, true);
        landing.frames = frame;
        // An unmoved point is the sign of the ceiling. From y 700 with a ceiling at 710 and a step
        // of 20 up, t is 0.5 and x moves half a step.
        if (q.x == p.x && q.y == p.y) {
            // Reached the ceiling within this frame.
            const float t = step.y > 0.f ? (ceiling - p.y) / step.y : 0.f;
            landing.stop = gb::Vec2{p.x + step.x * std::clamp(t, 0.f, 1.f), ceiling};
            landing.hitCeiling = true;
            break;
        }
        for (const auto& [key, at] : m_walls.water)
            if (at.distance(q) < m_walls.contact &&
                std::find(landing.passed.begin(), landing.passed.end(), key) ==
                    landing.passed.end())
                landing.passed.push_back(key);
        // Both ends are the same point, so only the frame's end is tested.
        if (AimGeometry::bubbleOnSegment(m_walls, q, q)) {
            landing.stop = q;
            break;
        }
        p = q;
        landing.stop = p;
    }
    BubbleCell shot;
    shot.m_position = landing.stop;
    shot.m_hitCeiling = landing.hitCeiling;
    landing.key = m_board.snapKeyFor(shot);
    return landing;
}
