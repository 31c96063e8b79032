#include "level/AimGeometry.h"

#include <algorithm>
#include <cmath>

namespace AimGeometry {

namespace {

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

bool bubbleOnSegment(const AimBoard& board, gb::Vec2 a, gb::Vec2 b) {
    const float r = board.radius;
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
        board.bubbles.begin(), board.bubbles.end(), firstKey,
        [](const std::pair<int, gb::Vec2>& cell, int key) { return cell.first < key; });
    for (; it != board.bubbles.end() && it->first < endKey; ++it) {
        const gb::Vec2 p = it->second;
        if (p.x < minX || p.x > maxX || p.y < minY || p.y > maxY) continue;
        if (segmentDistance(a, b, p) < r) return true;
    }
    return false;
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

std::vector<gb::Vec2> tracePoints(const AimBoard& board, gb::Vec2 start, gb::Vec2 direction,
                                  float phase, bool bounce, int maxDots) {
    std::vector<gb::Vec2> points;
    gb::Vec2 step{direction.x * kDotStep, direction.y * kDotStep};
    gb::Vec2 p = start + gb::Vec2{step.x * phase, step.y * phase};
    bool ended = false;
    while (static_cast<int>(points.size()) < maxDots) {
        if (ended || bubbleOnSegment(board, start, p)) break;
        points.push_back(p);
        start = p;
        p = stepFrom(board.inner, p, step, bounce);
        if (length(p - start) < 0.1f) ended = true;
    }
    return points;
}

}  // namespace AimGeometry
