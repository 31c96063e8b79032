#pragma once
// One aim tried against the real flight: the finger goes down on the aim, the
// level lays its line, the finger lifts, the shot flies through the world and
// lands. What the line showed and what the shot did are kept side by side.
// A trial changes the level (a shot lands): run each in a process of its own.
#include <functional>
#include <string>

#include "engine/base/Types.h"

enum class AimKind {
    NoWall,   // the line meets no side wall: its last dot names the cell
    Wall,     // without the aim-line prop the line ends at the wall it meets
    Bounce,   // with the prop the line is mirrored at the walls
    Skipped,  // no trial: nothing fired, or a super bubble (it lands nowhere)
};

struct AimTrial {
    int level = 0;
    int sample = 0;  // which board of the level: the turn it was tried at
    float degrees = 0.f;
    bool prop = false;
    AimKind kind = AimKind::Skipped;
    // The line used all its dots before reaching where the shot stops.
    bool cutShort = false;
    int named = -1;   // the cell the line's last dot names
    int landed = -1;  // the cell the shot took
    gb::Vec2 lineEnd;
    // The shot turned at a side wall before it landed, at this height.
    bool turned = false;
    float turnY = 0.f;
    gb::Vec2 lastInFlight;  // where it was the frame before it landed
    // The board scrolled while the shot flew: its cells' homes moved under it.
    bool scrolled = false;

    // The trial agrees with the flight: the named cell is the landed one; for
    // a line ending at a wall, the shot met no bubble before that wall and
    // turned there within a point or two of the line's end.
    bool agrees() const;

    std::string toLine() const;
    static bool fromLine(const std::string& line, AimTrial& trial);
};

const char* aimKindName(AimKind kind);

// Tries one aim, `degrees` from the positive x axis, on the running level at
// rest, with or without the aim-line prop; `frame` steps the game one frame.
AimTrial tryAim(float degrees, bool prop, const std::function<void()>& frame);
