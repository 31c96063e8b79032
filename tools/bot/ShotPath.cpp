#include "ShotPath.h"

#include <algorithm>
#include <cmath>

#include "level/AimGeometry.h"

namespace {

// The shot flies with a radius this much smaller than a board bubble's.
constexpr float kShotShrink = 3.f;
// The floor's edge runs through the cannon: a shot rising less than a shot
// radius in its first frame is pushed up out of it, by the overlap and the
// physics' slop.
constexpr float kFloorSlop = 0.09f;
constexpr int kMostFrames = 400;
constexpr float kPi = 3.14159265358979f;

}  // namespace

ShotPath::ShotPath(const Board& board, float radius, gb::Vec2 gun)
    : m_board(board), m_radius(radius), m_gun(gun) {}

gb::Vec2 ShotPath::directionOf(float degrees) {
    const float a = degrees * kPi / 180.f;
    return gb::Vec2{std::cos(a), std::sin(a)};
}

ShotLanding ShotPath::land(gb::Vec2 direction) const {
    ShotLanding landing;
    const float shotRadius = m_radius - kShotShrink;
    const float width = m_board.area().size.width;
    // The bubbles a shot can touch, as the aim line gathers them, at the
    // shot's contact distance; water is flown through.
    AimBoard walls;
    walls.radius = m_radius + shotRadius;
    walls.columns = m_board.columns();
    walls.rows = m_board.rows();
    walls.rowHeight = m_board.rowHeight();
    walls.hasCells = m_board.heldCells() > 0;
    walls.topHome = walls.hasCells ? m_board.cell(0)->m_staticPosition.y : 0.f;
    std::vector<std::pair<int, gb::Vec2>> water;
    for (int key = 0; key < m_board.heldCells(); ++key) {
        const BubbleCell* c = m_board.cell(key);
        if (!c || c->state == 0) continue;
        if (c->state == BUBBLE_WATER)
            water.emplace_back(key, c->m_position);
        else
            walls.bubbles.emplace_back(key, c->m_position);
    }
    // The shot's centre stays a shot radius inside the walls and below the
    // ceiling, which is half a cell above the top row's homes.
    const float ceiling = walls.topHome + m_radius - shotRadius;
    walls.inner = gb::Rect{{shotRadius, 0.f}, {width - 2 * shotRadius, ceiling}};

    gb::Vec2 step{direction.x * kStepPerFrame, direction.y * kStepPerFrame};
    gb::Vec2 p = m_gun;
    const float overlap = shotRadius - step.y;
    if (overlap > 0.f) p.y += overlap + kFloorSlop;
    for (int frame = 1; frame <= kMostFrames; ++frame) {
        const gb::Vec2 q = AimGeometry::stepFrom(walls.inner, p, step, true);
        landing.frames = frame;
        if (q.x == p.x && q.y == p.y) {
            // Reached the ceiling within this frame.
            const float t = step.y > 0.f ? (ceiling - p.y) / step.y : 0.f;
            landing.stop = gb::Vec2{p.x + step.x * std::clamp(t, 0.f, 1.f), ceiling};
            landing.hitCeiling = true;
            break;
        }
        for (const auto& [key, at] : water)
            if (at.distance(q) < walls.radius &&
                std::find(landing.passed.begin(), landing.passed.end(), key) ==
                    landing.passed.end())
                landing.passed.push_back(key);
        if (AimGeometry::bubbleOnSegment(walls, q, q)) {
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
