#pragma once
// The value the game seeds lrand48 with, once, at start-up. A run that must replay (a
// given seed, a recorded session) fixes it beforehand; otherwise it is the time of day
// from the engine clock.
namespace gb {

class StartSeed {
  public:
    static void fix(long seed);
    static void clear();  // back to the time of day
    static long value();
};

}  // namespace gb
