// The game seeds lrand48 once, while it starts: with --seed when given, else with the
// time of day. Whatever the start-up draws afterwards must follow that seed.
#include <gtest/gtest.h>

#include <cstdlib>

#include "GameStart.h"
#include "TempDir.h"
#include "engine/platform/Clock.h"

namespace {

// The first draw after the game has started, as the runner starts it.
long firstDrawAfterStart(bool hasSeed, long seed, int64_t clockStart) {
    TempDir dir;
    RunOptions options;
    options.headless = true;
    options.dataDirectory = dir / "data";
    options.assetRoots = {GB_ASSET_DIR};
    options.hasSeed = hasSeed;
    options.seed = seed;
    options.hasClock = true;
    options.clockStart = clockStart;
    srand48(12345);  // whatever came before must not matter
    startGame(options);
    const long draw = lrand48();
    stopGame();
    gb::Clock::useReal();
    return draw;
}

}  // namespace

TEST(StartSeed, TheGivenSeedDecidesTheDrawsAndTheClockDoesWithoutOne) {
    const int64_t clock = 1700000000;
    const long seven = firstDrawAfterStart(true, 7, clock);
    EXPECT_EQ(firstDrawAfterStart(true, 7, clock + 5000), seven);
    EXPECT_NE(firstDrawAfterStart(true, 8, clock), seven);
    // Without a seed the time of day seeds: another start time draws differently.
    const long byClock = firstDrawAfterStart(false, 0, clock);
    EXPECT_EQ(firstDrawAfterStart(false, 0, clock), byClock);
    EXPECT_NE(firstDrawAfterStart(false, 0, clock + 1), byClock);
}
