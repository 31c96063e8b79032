#pragma once
// The aim line's geometry, with no sprites and no layer: the steps of a dotted
// line from the cannon, the walls it stops at or is mirrored at, and the
// bubbles that end it.
#include <utility>
#include <vector>

#include "engine/base/Types.h"

// What the aim line can run into, taken from the board once per frame.
struct AimBoard {
    // The board rectangle shrunk by half a cell on every side: the line
    // runs where a bubble's centre can go.
    gb::Rect inner;
    // Half a cell: a step passing a bubble nearer than this ends the line.
    float radius = 0.f;
    // The cells holding a bubble, in key order, with where they are drawn.
    std::vector<std::pair<int, gb::Vec2>> bubbles;
    // The board has cells at all (empty ones count); the rows are found from
    // the first cell's home.
    bool hasCells = false;
    float topHome = 0.f;
    float rowHeight = 0.f;
    int columns = 0;
    int rows = 0;
};

namespace AimGeometry {

constexpr int kDotsPerLine = 50;
constexpr float kDotStep = 30.f;
// The whirlwind's side lines: the aim turned by this many radians either way
// (about 29.9 degrees once whole turns are taken off).
constexpr float kSideTurnRadians = 75.92f;

bool insideInner(const gb::Rect& inner, gb::Vec2 p);
// Distance from p to the segment a-b.
float segmentDistance(gb::Vec2 a, gb::Vec2 b, gb::Vec2 p);
// A bubble lies nearer than the radius to the segment a-b.
bool bubbleOnSegment(const AimBoard& board, gb::Vec2 a, gb::Vec2 b);
// One step of the line from p; with `bounce` the step is mirrored at a side
// wall (its x turned round). Returns p itself where the line ends.
gb::Vec2 stepFrom(const gb::Rect& inner, gb::Vec2 p, gb::Vec2& step, bool bounce);
// The aim vector turned by `radians`, its y kept at `lowestY` at least, unit length.
gb::Vec2 turnedAim(gb::Vec2 aim, float radians, float lowestY);
gb::Vec2 unit(gb::Vec2 v);
// Where the dots of one line go: from `start` along the unit `direction`,
// shifted by `phase` of a step, ending at the first bubble in the way, at
// the top, or at a wall without `bounce`; at most `maxDots` points.
std::vector<gb::Vec2> tracePoints(const AimBoard& board, gb::Vec2 start, gb::Vec2 direction,
                                  float phase, bool bounce, int maxDots = kDotsPerLine);

}  // namespace AimGeometry
