// The silent audio backend of headless runs records its calls for the dump; a
// run of hours plays sounds without end, so the record keeps only the newest.
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/NullAudioBackend.h"

TEST(NullAudioRecord, KeepsTheNewestCallsOnlyHoweverManyAreMade) {
    gb::NullAudioBackend audio;
    for (int i = 0; i < 100000; ++i) audio.playEffect("res/music/ogg/Shot" + std::to_string(i));
    const auto& calls = audio.calls();
    EXPECT_GE(calls.size(), gb::NullAudioBackend::kMaxCalls);
    EXPECT_LE(calls.size(), 2 * gb::NullAudioBackend::kMaxCalls);
    EXPECT_EQ(calls.back(), "playEffect res/music/ogg/Shot99999");
    EXPECT_EQ(calls[calls.size() - 2], "playEffect res/music/ogg/Shot99998") << "oldest first";
}
