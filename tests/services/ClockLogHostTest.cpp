/*
 * Drives four process-wide services through their static calls: the clock, the captured log, the
 * recorded host calls and the sections of the state dump. The log and host tests first drain what
 * earlier code left behind, as they go on to compare exact counts. Echo, capacity, backend and
 * real time are put back once a test has finished with them, since those settings outlive it.
 */
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/platform/Clock.h"
#include "engine/platform/HostCall.h"
#include "engine/platform/StateDump.h"

// Time must be worked out from the frame count, not summed from rounded steps. Frame 59 is 59 *
// 1000000 / 60 = 983333 microseconds, while 59 steps of 16666 would give only 983294, and 60 such
// steps would miss the full second.
TEST(Clock, VirtualTimeIsStartPlusFramesOverSixtyWithoutDrift) {
    gb::Clock::useVirtual(1700000000);
    EXPECT_EQ(gb::Clock::nowSeconds(), 1700000000);
    EXPECT_EQ(gb::Clock::nowMilliseconds(), 1700000000000LL);
    const struct {
        int64_t frames, seconds, microseconds, ms;
    } checkpoints[] = {
        {1, 1700000000, 16666, 1700000000016LL},  {59, 1700000000, 983333, 1700000000983LL},
        {60, 1700000001, 0, 1700000001000LL},     {90, 1700000001, 500000, 1700000001500LL},
        {216000, 1700003600, 0, 1700003600000LL},  // an hour of frames lands exactly
    };
    // The count carries over between checkpoints, so their frame numbers are totals and must be
    // listed in rising order.
    int64_t done = 0;
    for (const auto& c : checkpoints) {
        for (; done < c.frames; ++done) gb::Clock::advanceFrame();
        gb::TimeOfDay t = gb::Clock::now();
        EXPECT_EQ(t.seconds, c.seconds) << c.frames;
        EXPECT_EQ(t.microseconds, c.microseconds) << c.frames;
        EXPECT_EQ(gb::Clock::nowMilliseconds(), c.ms) << c.frames;
        EXPECT_EQ(gb::Clock::virtualFrames(), c.frames);
    }
    gb::Clock::useReal();
    EXPECT_FALSE(gb::Clock::isVirtual());
    EXPECT_GT(gb::Clock::nowSeconds(), 1700000000);
}

TEST(Log, EachCallIsOneLineAndTheBoundedCaptureSaysWhatItDropped) {
    gb::LogCapture::setEchoToStderr(false);
    gb::LogCapture::take();
    gb::log("m_gameStep = %d", 5);
    gb::log("two\nlines\n");
    // A long line has to come through uncut, so all 2000 characters are counted below.
    gb::log("%s", std::string(2000, 'y').c_str());
    auto lines = gb::LogCapture::take();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "m_gameStep = 5");
    EXPECT_EQ(lines[1], "two lines");
    EXPECT_EQ(lines[2].size(), 2000u);
    EXPECT_TRUE(gb::LogCapture::take().empty());

    gb::LogCapture::setCapacity(2);
    for (int i = 0; i < 5; ++i) gb::log("line %d", i);
    lines = gb::LogCapture::take();
    gb::LogCapture::setCapacity(4096);
    gb::LogCapture::setEchoToStderr(true);
    EXPECT_EQ(lines, (std::vector<std::string>{"(3 earlier lines dropped)", "line 3", "line 4"}));
}

namespace {
// Answers false to each call, which lets the test tell the backend's answer apart from the
// recording.
class RefusingBackend : public gb::HostCallBackend {
  public:
    bool callStaticVoid(const gb::HostCallRecord&) override { return false; }
};
}  // namespace

TEST(HostCall, DefaultBackendLogsAndEveryCallIsRecordedWhateverTheBackendSays) {
    gb::LogCapture::setEchoToStderr(false);
    gb::HostCall::takeRecorded();
    gb::LogCapture::take();
    const std::string host = "com/dovrak/glimmerbounce/Glimmerbounce";
    EXPECT_TRUE(gb::HostCall::callStaticVoid(
        host, "ExtrasEvents", "(Ljava/lang/String;Ljava/lang/String;)V", {"level_start", "3"}));
    auto lines = gb::LogCapture::take();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("ExtrasEvents"), std::string::npos);
    EXPECT_NE(lines[0].find("\"level_start\", \"3\""), std::string::npos);

    gb::HostCall::setBackend(std::make_unique<RefusingBackend>());
    EXPECT_FALSE(gb::HostCall::callStaticVoid(host, "ShowAd", "()V", {}));
    // A null backend brings the default one back, as the true result of the next call shows.
    gb::HostCall::setBackend(nullptr);
    EXPECT_TRUE(gb::HostCall::callStaticVoid(host, "HideAd", "()V", {}));
    gb::LogCapture::setEchoToStderr(true);

    auto calls = gb::HostCall::takeRecorded();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].arguments, (std::vector<std::string>{"level_start", "3"}));
    EXPECT_EQ(calls[1].method, "ShowAd");
    EXPECT_EQ(calls[2].className, host);
    EXPECT_TRUE(gb::HostCall::takeRecorded().empty());
}

TEST(StateDump, SectionsAreCollectedByNameReplacedAndRemoved) {
    gb::StateDump::addSection("audio", [] { return Json::Value("first"); });
    gb::StateDump::addSection("audio", [] { return Json::Value("second"); });
    // A section may change the registry while the dump is being collected.
    gb::StateDump::addSection("config", [] {
        // The collected result still holds "audio", though the registry has lost it by the time
        // collecting ends.
        gb::StateDump::removeSection("audio");
        return Json::Value(3);
    });
    Json::Value all = gb::StateDump::collectSections();
    EXPECT_EQ(all["audio"].asString(), "second");
    EXPECT_EQ(all["config"].asInt(), 3);
    EXPECT_EQ(gb::StateDump::sectionNames(), std::vector<std::string>{"config"});
    gb::StateDump::removeSection("config");
    EXPECT_TRUE(gb::StateDump::collectSections().empty());
}
