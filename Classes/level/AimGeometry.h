#pragma once
// The aim line's geometry, with no sprites and no layer: the steps of a dotted
// line from the cannon, the walls it stops at or is mirrored at, and the
// bubbles that end it.
#include <utility>
#include <vector>

#include "engine/base/Types.h"

class Board;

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

    // The flight's measures, where a shot's centre turns or stops: the side
    // walls less the shot's radius, the ceiling half a cell over the top
    // row's homes less the shot's radius, and the centre distance at which a
    // shot touches a bubble. Water bubbles are listed apart: shots pass them.
    float leftWall = 0.f;
    float rightWall = 0.f;
    float ceiling = 0.f;
    float floor = 0.f;
    float contact = 0.f;
    float stepPerFrame = 0.f;
    std::vector<std::pair<int, gb::Vec2>> water;
};

// Where a shot fired along a line stops, frame by frame as the world moves it.
struct AimPath {
    // From the cannon through every turn at a wall to where it stops.
    std::vector<gb::Vec2> corners;
    gb::Vec2 stop;
    bool hitCeiling = false;
    // It reached a side wall: without the prop the line ends there.
    bool metWall = false;
    int bounces = 0;
};

namespace AimGeometry {

// What the aim runs into on `board` now, with the flight's walls, ceiling and
// floor for a cannon at height `gunY`.
AimBoard snapshot(const Board& board, float gunY);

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
// The distance a shot of a bubble of `radius` flies in one world step.
float shotStepPerFrame(float radius);
// Where a shot fired from `start` with `step` a frame stands after the floor's
// edge, running through the cannon, pushed it up in its first step (the
// overlap and the world's slop); `start` itself when it rises clear of it.
gb::Vec2 launchPoint(const AimBoard& board, gb::Vec2 start, gb::Vec2 step);
// The shot's path along the unit `direction` from `start`: it leaves the
// floor's edge, is mirrored at the side walls with `bounce` (ends at the
// first one without), and stops at the first frame it touches a bubble
// (water too with `stopsAtWater`) or when it reaches the ceiling.
AimPath flightPath(const AimBoard& board, gb::Vec2 start, gb::Vec2 direction, bool bounce,
                   bool stopsAtWater = false);
// Where the dots of one line go: from `start` along the unit `direction`,
// shifted by `phase` of a step, along the shot's path; the last dot is where
// the shot stops, when the line reaches it within `maxDots` points.
std::vector<gb::Vec2> tracePoints(const AimBoard& board, gb::Vec2 start, gb::Vec2 direction,
                                  float phase, bool bounce, int maxDots = kDotsPerLine,
                                  bool stopsAtWater = false);

}  // namespace AimGeometry
