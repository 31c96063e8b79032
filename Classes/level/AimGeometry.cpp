#include "level/AimGeometry.h"

#include "board/Board.h"
#include "board/BubbleCodes.h"

#include <algorithm>
#include <cmath>

namespace AimGeometry {

AimBoard snapshot(const Board& cells, float gunY) {
    AimBoard board;
    board.inner = cells.innerArea();
    board.radius = cells.cellWidth() / 2;
    board.hasCells = cells.heldCells() > 0;
    if (board.hasCells) board.topHome = cells.cellHome(0).y;
    board.rowHeight = cells.rowHeight();
    board.columns = cells.columns();
    board.rows = cells.rows();
    for (int key = 0; key < cells.heldCells(); ++key) {
        const BubbleCell* cell = cells.cell(key);
        if (cell->state == BUBBLE_WATER)
            board.water.emplace_back(key, cell->m_position);
        else if (cell->state > 0)
            board.bubbles.emplace_back(key, cell->m_position);
    }
    // The world's measures: the shot flies a radius 3 points smaller than a
    // bubble's between the walls at x 0 and the board's width, above the
    // floor through the cannon and below the ceiling half a cell over the top row.
    const float radius = cells.cellWidth() / 2;
    const float shotRadius = radius - 3.f;
    board.leftWall = board.inner.getMinX() - radius + shotRadius;
    board.rightWall = board.inner.getMaxX() + radius - shotRadius;
    board.ceiling = board.topHome + radius - shotRadius;
    board.floor = gunY + shotRadius;
    board.contact = radius + shotRadius;
    board.stepPerFrame = shotStepPerFrame(radius);
    return board;
}

namespace {

// The shot flies a little smaller than the bubbles it meets.
constexpr float kShotShrink = 3.f;
// What the world's slop adds to the floor's push at launch.
constexpr float kFloorSlop = 0.09f;
constexpr int kMostFrames = 400;

float length(gb::Vec2 v) {
    return std::sqrt(v.x * v.x + v.y * v.y);
}

gb::Vec2 rotated(gb::Vec2 v, float radians) {
    const float c = std::cos(radians), s = std::sin(radians);
    return gb::Vec2{v.x * c - v.y * s, v.x * s + v.y * c};
}

}  // namespace

gb::Vec2 unit(gb::Vec2 v) {
    const float l = std::sqrt(v.x * v.x + v.y * v.y);
    return l > 0.f ? gb::Vec2{v.x / l, v.y / l} : gb::Vec2{0.f, 0.f};
}

bool insideInner(const gb::Rect& inner, gb::Vec2 p) {
    return p.x >= inner.getMinX() && p.x <= inner.getMaxX() && p.y >= inner.getMinY() &&
           p.y <= inner.getMaxY();
}

float segmentDistance(gb::Vec2 a, gb::Vec2 b, gb::Vec2 p) {
    const gb::Vec2 d = b - a;
    const float dd = d.x * d.x + d.y * d.y;
    const float t = dd > 0.f ? ((p.x - a.x) * d.x + (p.y - a.y) * d.y) / dd : 0.f;
    if (t < 0.f) return length(p - a);
    if (t > 1.f) return length(p - b);
    return length(p - (a + gb::Vec2{d.x * t, d.y * t}));
}

namespace {

// A bubble of `cells` lies nearer than r to the segment a-b.
bool cellNearSegment(const AimBoard& board, const std::vector<std::pair<int, gb::Vec2>>& cells,
                     gb::Vec2 a, gb::Vec2 b, float r) {
    // Every dot of three lines asks this of the whole board each frame: a cell
    // outside the segment's box grown by r cannot be nearer than r.
    const float minX = std::min(a.x, b.x) - r, maxX = std::max(a.x, b.x) + r;
    const float minY = std::min(a.y, b.y) - r, maxY = std::max(a.y, b.y) + r;
    if (!board.hasCells || board.rowHeight <= 0.f || board.columns <= 0) return false;
    // Only the rows whose homes lie in that box, one more on either side for
    // bubbles wobbling on their springs.
    const int firstRow =
        std::max(0, static_cast<int>(std::floor((board.topHome - maxY) / board.rowHeight)) - 1);
    const int lastRow = static_cast<int>(std::ceil((board.topHome - minY) / board.rowHeight)) + 1;
    if (lastRow < firstRow) return false;
    const int firstKey = firstRow * board.columns;
    const int endKey = std::min(lastRow + 1, board.rows) * board.columns;
    auto it = std::lower_bound(
        cells.begin(), cells.end(), firstKey,
        [](const std::pair<int, gb::Vec2>& cell, int key) { return cell.first < key; });
    for (; it != cells.end() && it->first < endKey; ++it) {
        const gb::Vec2 p = it->second;
        if (p.x < minX || p.x > maxX || p.y < minY || p.y > maxY) continue;
        if (segmentDistance(a, b, p) < r) return true;
    }
    return false;
}

}  // namespace

bool bubbleOnSegment(const AimBoard& board, gb::Vec2 a, gb::Vec2 b) {
    return cellNearSegment(board, board.bubbles, a, b, board.radius);
}

gb::Vec2 stepFrom(const gb::Rect& inner, gb::Vec2 p, gb::Vec2& step, bool bounce) {
    gb::Vec2 q = p + step;
    if (insideInner(inner, q)) return q;
    if (!bounce) {
        if (q.y < inner.getMinY() && step.y > 0.f) return q;
        return p;
    }
    if (q.y > inner.getMaxY()) return p;
    if (q.x > inner.getMaxX()) {
        q.x = 2.f * inner.getMaxX() - q.x;
        step.x = -step.x;
    } else if (q.x < inner.getMinX()) {
        q.x = 2.f * inner.getMinX() - q.x;
        step.x = -step.x;
    }
    return q;
}

gb::Vec2 turnedAim(gb::Vec2 aim, float radians, float lowestY) {
    gb::Vec2 side = rotated(aim, radians);
    if (side.y < lowestY) side.y = lowestY;
    return unit(side);
}

float shotStepPerFrame(float radius) {
    // The shot's impulse over its mass, capped at the world's most per step.
    constexpr float kImpulse = 200.f, kDensity = 0.65f, kMostMetresPerStep = 2.f;
    constexpr float kMetresPerPoint = 0.05f, kStepsPerSecond = 60.f, kPi = 3.14159265f;
    const float r = (radius - kShotShrink) * kMetresPerPoint;
    const float mass = kDensity * kPi * r * r;
    if (mass <= 0.f) return 0.f;
    const float metres = std::min(kImpulse / mass / kStepsPerSecond, kMostMetresPerStep);
    return metres / kMetresPerPoint;
}

gb::Vec2 launchPoint(const AimBoard& board, gb::Vec2 start, gb::Vec2 step) {
    const float overlap = board.floor - (start.y + step.y);
    if (overlap > 0.f) start.y += overlap + kFloorSlop;
    return start;
}

AimPath flightPath(const AimBoard& board, gb::Vec2 start, gb::Vec2 direction, bool bounce,
                   bool stopsAtWater) {
    AimPath path;
    path.corners.push_back(start);
    gb::Vec2 step{direction.x * board.stepPerFrame, direction.y * board.stepPerFrame};
    gb::Vec2 p = start;
    if (board.stepPerFrame <= 0.f || step.y <= 0.f) {
        path.stop = p;
        return path;
    }
    p = launchPoint(board, p, step);
    if (p.y != start.y) path.corners.push_back(p);
    const auto touches = [&](gb::Vec2 q) {
        return cellNearSegment(board, board.bubbles, q, q, board.contact) ||
               (stopsAtWater && cellNearSegment(board, board.water, q, q, board.contact));
    };
    path.stop = p;
    // The world finds the ceiling within the step that reaches it and stops
    // the shot there, but the shot keeps the place it had after the step
    // before: it takes the free cell of the highest row nearest that place.
    const auto stopBelowCeiling = [&] {
        path.stop = p;
        path.hitCeiling = true;
    };
    for (int frame = 0; frame < kMostFrames; ++frame) {
        gb::Vec2 q = p + step;
        const float wall = q.x < board.leftWall    ? board.leftWall
                           : q.x > board.rightWall ? board.rightWall
                                                   : q.x;
        if (wall != q.x) {
            const float t = step.x != 0.f ? (wall - p.x) / step.x : 0.f;
            const gb::Vec2 turn{wall, p.y + step.y * t};
            // A step into the corner meets whichever comes first.
            if (turn.y >= board.ceiling) {
                stopBelowCeiling();
                break;
            }
            path.metWall = true;
            if (!bounce) {
                path.stop = turn;
                break;
            }
            path.corners.push_back(turn);
            path.bounces += 1;
            q.x = 2.f * wall - q.x;
            step.x = -step.x;
            if (q.y >= board.ceiling) {
                // Its place stays before the wall: the line ends there.
                path.corners.pop_back();
                path.bounces -= 1;
            }
        }
        if (q.y >= board.ceiling) {
            stopBelowCeiling();
            break;
        }
        if (touches(q)) {
            path.stop = q;
            break;
        }
        p = q;
        path.stop = p;
    }
    path.corners.push_back(path.stop);
    return path;
}

std::vector<gb::Vec2> tracePoints(const AimBoard& board, gb::Vec2 start, gb::Vec2 direction,
                                  float phase, bool bounce, int maxDots, bool stopsAtWater) {
    const AimPath path = flightPath(board, start, direction, bounce, stopsAtWater);
    std::vector<gb::Vec2> points;
    // Dots every step along the corners, shifted by the phase; the stop last.
    float along = kDotStep * phase;
    for (size_t i = 1; i < path.corners.size(); ++i) {
        const gb::Vec2 a = path.corners[i - 1], b = path.corners[i];
        const float l = length(b - a);
        while (along < l && static_cast<int>(points.size()) < maxDots) {
            const float t = along / l;
            points.push_back(a + gb::Vec2{(b.x - a.x) * t, (b.y - a.y) * t});
            along += kDotStep;
        }
        along -= l;
    }
    if (static_cast<int>(points.size()) < maxDots) points.push_back(path.stop);
    return points;
}

}  // namespace AimGeometry
