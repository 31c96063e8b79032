/*
 * Yields a fixed seed if one is set, otherwise the current second.
 */
#include "engine/platform/StartSeed.h"

#include <atomic>

#include "engine/platform/Clock.h"

namespace gb {
namespace {
std::atomic<bool> g_fixed{false};
std::atomic<long> g_seed{0};
}  // namespace

void StartSeed::fix(long seed) {
    g_seed.store(seed);
    // Raised after the seed is stored, so value never pairs the flag with an unset seed.
    g_fixed.store(true);
}

void StartSeed::clear() {
    g_fixed.store(false);
}

long StartSeed::value() {
    return g_fixed.load() ? g_seed.load() : static_cast<long>(Clock::nowSeconds());
}

}  // namespace gb
