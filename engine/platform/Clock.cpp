/*
 * Answers time queries from either the system clock or a frame counter, chosen by g_virtual on
 * each call to now. The second and millisecond forms go through now, so they follow the same
 * switch.
 */
#include "engine/platform/Clock.h"

#include <atomic>
#include <chrono>

namespace gb {
namespace {

constexpr int64_t kFramesPerSecond = 60;

std::atomic<bool> g_virtual{false};
std::atomic<int64_t> g_virtualStart{0};
std::atomic<int64_t> g_virtualFrames{0};

TimeOfDay realNow() {
    using namespace std::chrono;
    int64_t us = duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
    TimeOfDay t;
    t.seconds = us / 1000000;
    t.microseconds = us % 1000000;
    // Division truncates toward zero: -1 us gives 0 s and -1 us, which becomes -1 s and 999999 us.
    if (t.microseconds < 0) {  // before 1970: keep microseconds in 0..999999
        t.microseconds += 1000000;
        t.seconds -= 1;
    }
    return t;
}

}  // namespace

TimeOfDay Clock::now() {
    if (!g_virtual.load()) return realNow();
    // Everything derives from the frame count, so nothing drifts over a long run.
    int64_t frames = g_virtualFrames.load();
    TimeOfDay t;
    t.seconds = g_virtualStart.load() + frames / kFramesPerSecond;
    // Multiplying before dividing keeps the precision: frame 61 is 1 s and 16666 us.
    t.microseconds = (frames % kFramesPerSecond) * 1000000 / kFramesPerSecond;
    return t;
}

int64_t Clock::nowSeconds() {
    return now().seconds;
}

int64_t Clock::nowMilliseconds() {
    TimeOfDay t = now();
    return t.seconds * 1000 + t.microseconds / 1000;
}

void Clock::useVirtual(int64_t startUnixSeconds) {
    g_virtualStart.store(startUnixSeconds);
    g_virtualFrames.store(0);
    // Set last, so a reader that sees virtual mode also finds the new start and count.
    g_virtual.store(true);
}

void Clock::useReal() {
    // The frame count stays readable through virtualFrames until the next useVirtual.
    g_virtual.store(false);
}

bool Clock::isVirtual() {
    return g_virtual.load();
}

void Clock::advanceFrame() {
    if (g_virtual.load()) g_virtualFrames.fetch_add(1);
}

int64_t Clock::virtualFrames() {
    return g_virtualFrames.load();
}

}  // namespace gb
