/*
 * Checks the string splitter, the millisecond clock and the node actions against fixed results.
 * The action tests start an action on a staged node, step the director by 1/60 s a frame and
 * compare scale, rotation and visibility at chosen frames, so 0.5 s is 30 frames. The frame
 * counter only goes forward, so samples must be listed in rising order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "NodeOnStage.h"
#include "common/kbUtil.h"
#include "engine/director/Director.h"
#include "engine/platform/Clock.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

TEST(kbUtilSplit, KeepsOnlyNonEmptyRunsAndAppends) {
    struct Case {
        const char* text;
        const char* separators;
        std::vector<std::string> parts;
    };
    // The separators are a set of characters: "1;2 3" with "; " splits at both the semicolon and
    // the space. An empty set leaves the text whole.
    const Case cases[] = {
        {"a,,b", ",", {"a", "b"}},        {",a,", ",", {"a"}},  {"", ",", {}}, {",,,", ",", {}},
        {"1;2 3", "; ", {"1", "2", "3"}}, {"abc", "", {"abc"}},
    };
    for (const auto& c : cases) {
        // The element already there must survive, and the returned number counts only the added
        // parts.
        std::vector<std::string> parts{"kept"};
        int added = kbUtil::splitString(c.text, c.separators, parts);
        std::vector<std::string> expected{"kept"};
        expected.insert(expected.end(), c.parts.begin(), c.parts.end());
        EXPECT_EQ(parts, expected) << c.text;
        EXPECT_EQ(added, static_cast<int>(c.parts.size())) << c.text;
    }
}

TEST(kbUtilClock, MillisecondsOfTodayDoNotOverflow) {
    // 1700000000 s is 1.7e12 ms, far past a 32-bit integer; the 30 frames add the last 500 ms.
    gb::Clock::useVirtual(1700000000);
    for (int i = 0; i < 30; ++i) gb::Clock::advanceFrame();  // half a second
    EXPECT_EQ(kbUtil::millisecondNow(), 1700000000500LL);
    gb::Clock::useReal();
    EXPECT_GT(kbUtil::millisecondNow(), int64_t{1} << 40);
}

namespace {
// Samples the node's state at chosen frames.
struct ActionClock : NodeOnStage {
    int m_frame = 0;
    void runTo(int frame) {
        for (; m_frame < frame; ++m_frame) director->mainLoop(1.0f / 60);
    }
};

struct Sample {
    int frame;
    float scaleX, scaleY, rotation;
    bool visible;
};

void expectSamples(ActionClock& clock, const std::vector<Sample>& samples) {
    for (const Sample& s : samples) {
        clock.runTo(s.frame);
        EXPECT_NEAR(clock.node->getScaleX(), s.scaleX, 1e-3) << "frame " << s.frame;
        EXPECT_NEAR(clock.node->getScaleY(), s.scaleY, 1e-3) << "frame " << s.frame;
        EXPECT_NEAR(clock.node->getRotation(), s.rotation, 1e-3) << "frame " << s.frame;
        EXPECT_EQ(clock.node->isVisible(), s.visible) << "frame " << s.frame;
    }
}
}  // namespace

TEST_F(ActionClock, PopPulsesTwiceThenRests) {
    // Each half pulse takes 0.1 s, or 6 frames: up at 6, down at 12, up at 18, down at 24, then 6
    // frames at rest. The next round starts at frame 30, so 36 is large again.
    kbUtil::popAction(node, 1.2f, 0.1f);
    expectSamples(*this, {{6, 1.2f, 1.2f, 0, true},
                          {12, 1, 1, 0, true},
                          {18, 1.2f, 1.2f, 0, true},
                          {24, 1, 1, 0, true},
                          {30, 1, 1, 0, true},
                          {36, 1.2f, 1.2f, 0, true}});
}

TEST_F(ActionClock, JellySwapsTheAxesForever) {
    EXPECT_EQ(kbUtil::jellyAction(nullptr, 0.5f, 0.8f, 0.9f), nullptr);
    EXPECT_EQ(kbUtil::jellyAction(node, 0.5f, 0.8f, 0.9f), node);
    EXPECT_FLOAT_EQ(node->getScaleX(), 0.8f);
    expectSamples(
        *this, {{30, 0.8f, 0.9f, 0, true}, {60, 0.9f, 0.8f, 0, true}, {90, 0.8f, 0.9f, 0, true}});
}

TEST_F(ActionClock, JellyXStretchesOnlyX) {
    kbUtil::jellyXAction(node, 0.5f, 1.3f);
    expectSamples(*this, {{30, 1.3f, 1, 0, true}, {60, 1, 1, 0, true}, {90, 1.3f, 1, 0, true}});
}

TEST_F(ActionClock, ScaleAndRotationShowsGrowsAndWobblesBackToRest) {
    node->setVisible(false);
    node->setScale(0.1f);
    // Growth is linear from frame 12 to 60: at 42 it is 30/48 done, so the scale is 0.1 + 0.9 *
    // 0.625 = 0.6625. The wobble begins at frame 36, so it overlaps the growth.
    kbUtil::scacleAndRotation(node, 0.2f);
    // Shown after 0.2 s, full size 0.8 s later; the wobble starts at 0.6 s.
    expectSamples(*this, {{6, 0.1f, 0.1f, 0, false},
                          {42, 0.6625f, 0.6625f, 50, true},
                          {48, 0.775f, 0.775f, 0, true},
                          {54, 0.8875f, 0.8875f, -50, true},
                          {60, 1, 1, 0, true},
                          {66, 1, 1, 30, true},
                          {84, 1, 1, 0, true}});
}

TEST_F(ActionClock, RotateForeverTurnsAQuarterEveryTwoSeconds) {
    kbUtil::rotateForever(node);
    expectSamples(*this, {{60, 1, 1, 45, true}, {120, 1, 1, 90, true}, {240, 1, 1, 180, true}});
}
