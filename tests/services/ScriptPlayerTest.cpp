/*
 * Plays a parsed script against a running scene and checks that each touch arrives with the right
 * phase, id, position and clock frame. The delegate stamps each event with the virtual frame
 * count, so the recorded list shows both the order of the steps and the time they took. The
 * director and the clock are shared, so the test ends the scene and returns to real time when
 * done.
 */
#include <gtest/gtest.h>

#include "ScriptPlayer.h"
#include "engine/director/Director.h"
#include "engine/input/Touch.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/platform/Clock.h"
#include "engine/scene/Scene.h"

namespace {

struct Recorder : gb::TouchDelegate {
    struct Event {
        char phase;
        int id;
        gb::Vec2 at;
        int64_t clockFrame;
    };
    std::vector<Event> events;
    void note(char phase, gb::Touch* t) {
        events.push_back({phase, t->getId(), t->getLocation(), gb::Clock::virtualFrames()});
    }
    bool onTouchBegan(gb::Touch* t) override {
        // True claims the touch, so its later phases are delivered here too.
        note('b', t);
        return true;
    }
    void onTouchMoved(gb::Touch* t) override { note('m', t); }
    void onTouchEnded(gb::Touch* t) override { note('e', t); }
    void onTouchCancelled(gb::Touch* t) override { note('c', t); }
};

}  // namespace

TEST(ScriptPlayer, StepsDriveTheClockAndTouchesArriveWhereAndWhenTheScriptSays) {
    gb::Director* director = gb::Director::getInstance();
    director->setFrameSize(480, 800);
    // Frame and design size are equal, so the scale is 1 and positions come back as the script
    // wrote them.
    director->setDesignResolutionSize(480, 800, gb::ResolutionPolicy::FixedWidth);
    director->runWithScene(gb::Scene::create());
    gb::Clock::useVirtual(1700000000);
    Recorder recorder;
    director->getTouchDispatcher()->addTargetedDelegate(&recorder, 0, true);

    std::vector<ScriptStep> steps;
    std::string error;
    ASSERT_TRUE(parseScript(R"([{"frames":3},{"tap":[240,400]},
        {"touch":"down","x":10,"y":20,"id":1},{"touch":"move","x":15,"y":25,"id":1},
        {"frames":2},{"touch":"cancel","x":15,"y":25,"id":1}])",
                            steps, error))
        << error;
    ScriptPlayer player;
    ASSERT_TRUE(player.run(steps, error)) << error;
    // The recorder is a local object and the dispatcher outlives it.
    director->getTouchDispatcher()->removeDelegate(&recorder);

    // 3 frames, 1 for the tap and 2 more; the single touch steps take none.
    EXPECT_EQ(player.frames(), 6);
    EXPECT_EQ(gb::Clock::virtualFrames(), 6);
    ASSERT_EQ(recorder.events.size(), 5u);
    const struct {
        char phase;
        int id;
        float x, y;
        // The tap begins after three frames and ends at 4. The second touch goes down and moves
        // within frame 4, and its cancel follows two frames later, at 6.
        int64_t frame;
    } expected[] = {{'b', 0, 240, 400, 3},
                    {'e', 0, 240, 400, 4},  // the tap spans one frame
                    {'b', 1, 10, 20, 4},
                    {'m', 1, 15, 25, 4},
                    {'c', 1, 15, 25, 6}};
    for (size_t i = 0; i < recorder.events.size(); ++i) {
        SCOPED_TRACE(i);
        const auto& got = recorder.events[i];
        EXPECT_EQ(got.phase, expected[i].phase);
        EXPECT_EQ(got.id, expected[i].id);
        EXPECT_FLOAT_EQ(got.at.x, expected[i].x);
        EXPECT_FLOAT_EQ(got.at.y, expected[i].y);
        EXPECT_EQ(got.clockFrame, expected[i].frame);
    }
    director->end();
    director->mainLoop(1.0f / 60);
    gb::Clock::useReal();
}
