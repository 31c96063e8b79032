#pragma once
// The one clock for the time of day. Playing uses the real clock; headless runs
// switch to a virtual clock that starts at a given Unix time and advances by
// exactly 1/60 s per frame, so a seed plus a script replays a game exactly.
#include <cstdint>

namespace gb {

struct TimeOfDay {
    int64_t seconds = 0;       // Unix seconds
    int64_t microseconds = 0;  // 0..999999
};

class Clock {
public:
    static TimeOfDay now();
    static int64_t nowSeconds();
    static int64_t nowMilliseconds();

    // Virtual mode: time = start + frames / 60, computed from the frame count so
    // that no rounding accumulates.
    static void useVirtual(int64_t startUnixSeconds);
    static void useReal();
    static bool isVirtual();
    static void advanceFrame();  // no effect on the real clock
    static int64_t virtualFrames();
};

}  // namespace gb
