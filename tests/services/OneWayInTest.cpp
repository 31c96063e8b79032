// Touches, the back key and frames reach the game one way, whoever gives them: the
// script player, the window's input translation, the host's entry points.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include <SDL.h>
#include <json/json.h>

#include "HostEntry.h"
#include "ScriptPlayer.h"
#include "backends/sdl/DesktopInput.h"
#include "backends/sdl/DesktopLoop.h"
#include "backends/sdl/SessionRecorder.h"
#include "engine/director/Director.h"
#include "engine/director/Scheduler.h"
#include "engine/entry/FixedFrame.h"
#include "engine/input/BackKeyDispatcher.h"
#include "engine/input/Touch.h"
#include "engine/platform/Clock.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"

namespace {

// Stands in for the game at the receiving end. Touches and the back key go into one list as text,
// so a single comparison covers their number, their order and their coordinates.
struct Received : gb::TouchDelegate, gb::BackKeyDelegate {
    std::vector<std::string> events;
    void note(const char* what, gb::Touch* t) {
        // std::to_string writes a float with six decimals, so a touch at (240, 480) becomes
        // "240.000000,480.000000". The expected strings below are spelled that way for this
        // reason.
        events.push_back(std::string(what) + " " + std::to_string(t->getId()) + " " +
                         std::to_string(t->getLocation().x) + "," +
                         std::to_string(t->getLocation().y));
    }
    bool onTouchBegan(gb::Touch* t) override {
        note("began", t);
        return true;
    }
    void onTouchEnded(gb::Touch* t) override { note("ended", t); }
    void onBackKey() override { events.push_back("back"); }
};

// Draws nothing. The count of beginFrame calls is what the tests read as the number of pictures
// shown, apart from the number of frames the game stepped.
class FrameCounter : public gb::Renderer {
  public:
    void beginFrame(int, int, const gb::Color4F&) override { ++begun; }
    void endFrame() override {}
    void drawQuad(const gb::Texture2D*, const gb::QuadVertex (&)[4], gb::BlendMode) override {}
    int begun = 0;
};

// A running scene on a high-density 720x1440 frame: 1.5 pixels a point, 480x960 visible.
class OneWayIn : public ::testing::Test {
  protected:
    // The director is one shared instance, so each test first ends whatever an earlier one left
    // running and then builds its own scene. The scale follows from the fixed width: 720 / 480 =
    // 1.5 pixels a point, which makes 1440 / 1.5 = 960 points of height instead of the design's
    // 800.
    void SetUp() override {
        director->end();
        director->resume();
        director->setFrameSize(720, 1440);
        director->setDesignResolutionSize(480, 800, gb::ResolutionPolicy::FixedWidth);
        director->runWithScene(gb::Scene::create());
        director->mainLoop(0);  // the scene enters
        // Set only after the loop has run once, so the frame in which the scene enters is not
        // counted and every test starts with begun at 0.
        director->setRenderer(&counter);
        gb::Clock::useVirtual(1700000000);
    }
    void TearDown() override {
        // The director outlives the fixture while counter is a member of it, so the pointer has to
        // be taken back before the fixture is destroyed.
        director->setRenderer(nullptr);
        director->end();
        director->mainLoop(0);
        director->setFrameSize(480, 800);
        gb::Clock::useReal();
    }

    gb::Director* director = gb::Director::getInstance();
    FrameCounter counter;
};

// An ASSERT leaves only the function it stands in, so a script that fails ends this helper and
// marks the test failed, but the caller runs on to its own checks.
void playScript(const char* text) {
    std::vector<ScriptStep> steps;
    std::string error;
    ASSERT_TRUE(parseScript(text, steps, error)) << error;
    ASSERT_TRUE(ScriptPlayer().run(steps, error)) << error;
}

// SDL gives finger positions as fractions of the window from 0 to 1. The finger id 77 is
// deliberately unlike the expected touch id 1, so passing SDL's id straight through would fail the
// test.
SDL_Event finger(Uint32 type, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = 77;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

TEST_F(OneWayIn, ATouchAndTheBackKeyArriveTheSameFromScriptWindowAndHost) {
    // The middle of the visible area each time: (240, 480) from its bottom left.
    const struct {
        const char* source;
        std::function<void()> give;
    } sources[] = {
        {"script",
         [] {
             // A script already speaks in design points, so its numbers are the expected ones
             // without any conversion.
             playScript(R"([{"touch":"down","id":1,"x":240,"y":480},
                            {"touch":"up","id":1,"x":240,"y":480},{"back":true}])");
         }},
        {"window",
         [] {
             // Window units are half the drawable's pixels; the first finger is touch 1.
             gb::sdl::DesktopInput input;
             // The way from fraction to point: 0.5 of the 720 pixel drawable width is 360 pixels,
             // and 360 / 1.5 = 240 points. In height 0.5 of 1440 is 720 pixels, or 480 points.
             input.setWindowSize(360, 720, 720, 1440);
             EXPECT_TRUE(input.handle(finger(SDL_FINGERDOWN, 0.5f, 0.5f)));
             EXPECT_TRUE(input.handle(finger(SDL_FINGERUP, 0.5f, 0.5f)));
             SDL_Event escape{};
             escape.type = SDL_KEYDOWN;
             escape.key.keysym.sym = SDLK_ESCAPE;
             EXPECT_TRUE(input.handle(escape));
         }},
        {"host",
         [] {
             // The host speaks in frame pixels, so the same place is (360, 720) here: divided by
             // 1.5 it gives (240, 480).
             gbhost::HostEntry::touch(gb::TouchPhase::Began, 1, 360, 720);
             gbhost::HostEntry::touch(gb::TouchPhase::Ended, 1, 360, 720);
             gbhost::HostEntry::backKey();
         }},
    };
    Json::Value recordedFirst;
    std::vector<std::string> receivedFirst;
    for (const auto& source : sources) {
        SCOPED_TRACE(source.source);
        Received received;
        director->getTouchDispatcher()->addTargetedDelegate(&received, 0, true);
        director->getBackKeyDispatcher()->addDelegate(&received);
        // A new recorder for each source, made before any input is given, so its script holds the
        // events of this source alone.
        gb::sdl::SessionRecorder recorder(1, 2);
        source.give();
        // Both dispatchers were given the address of a local variable, so it is withdrawn before
        // the loop body ends and destroys it.
        director->getTouchDispatcher()->removeDelegate(&received);
        director->getBackKeyDispatcher()->removeDelegate(&received);

        const std::vector<std::string> expected = {"began 1 240.000000,480.000000",
                                                   "ended 1 240.000000,480.000000", "back"};
        EXPECT_EQ(received.events, expected);
        // The recorder hears the entry, so each source records the same script.
        const Json::Value script = recorder.script();
        // Four entries are one opening entry at index 0, then touch down, touch up and back. This
        // is an ASSERT because the lines below index up to 3.
        ASSERT_EQ(script.size(), 4u) << script;
        EXPECT_EQ(script[1]["touch"], "down");
        EXPECT_EQ(script[2]["touch"], "up");
        EXPECT_EQ(script[1]["x"].asDouble(), 240);
        EXPECT_EQ(script[1]["y"].asDouble(), 480);
        EXPECT_TRUE(script[3]["back"].asBool());
        // The first source becomes the reference and is then compared with itself. The window and
        // the host are the ones really measured against it.
        if (recordedFirst.isNull()) {
            recordedFirst = script;
            receivedFirst = received.events;
        }
        EXPECT_EQ(script, recordedFirst);
        EXPECT_EQ(received.events, receivedFirst);
    }
}

TEST_F(OneWayIn, CatchUpFramesAllUpdateAndOnlyTheLastDraws) {
    int updates = 0;
    float lastDt = 0;
    // The address of updates serves as the key under which the callback is registered, and the
    // same address removes it. The callback refers to locals of this test, so it must not stay
    // scheduled after the test returns.
    director->getScheduler()->scheduleUpdate(
        [&](float dt) {
            ++updates;
            lastDt = dt;
        },
        &updates, 0, false);
    gb::FixedFrame::catchUp(4);
    director->getScheduler()->unscheduleUpdate(&updates);
    EXPECT_EQ(updates, 4);
    // Compared exactly, not nearly: each update must get the very float 1.0f / 60, however many
    // frames are caught up in one go.
    EXPECT_EQ(lastDt, 1.0f / 60);
    EXPECT_EQ(gb::Clock::virtualFrames(), 4);
    EXPECT_EQ(counter.begun, 1);

    gb::FixedFrame::catchUp(0);  // no frame due
    EXPECT_EQ(gb::Clock::virtualFrames(), 4);
    EXPECT_EQ(counter.begun, 1);
}

TEST_F(OneWayIn, EveryLoopStepsTheSameFixedFrame) {
    gb::sdl::DesktopSettings settings;
    settings.windowWidth = 360;
    settings.windowHeight = 720;
    settings.softwareRenderer = true;
    gb::sdl::DesktopLoop window;
    // Opened before the loop over the cases, so whatever opening does to the clock or the frame
    // counts falls outside the before and after readings.
    ASSERT_TRUE(window.open(settings));
    const struct {
        const char* loop;
        std::function<void()> frame;
    } loops[] = {
        {"engine", [] { gb::FixedFrame::step(); }},
        {"script", [] { playScript(R"([{"frames":1}])"); }},
        {"window", [&window] { window.stepFrame(); }},
        {"host",
         [] {
             gbhost::HostEntry::resume();  // the first draw after it steps one frame
             // The first draw after resume() has no earlier draw to measure from and steps one
             // frame whatever its time, so 0 will do.
             gbhost::HostEntry::drawFrame(0);
         }},
    };
    for (const auto& loop : loops) {
        SCOPED_TRACE(loop.loop);
        // The counters run on from case to case, so each loop is judged by the difference it makes
        // and not by totals.
        const int64_t clockBefore = gb::Clock::virtualFrames();
        const uint64_t directorBefore = director->getTotalFrames();
        const uint64_t steppedBefore = gb::FixedFrame::stepped();
        loop.frame();
        EXPECT_EQ(gb::Clock::virtualFrames(), clockBefore + 1);
        EXPECT_EQ(director->getTotalFrames(), directorBefore + 1);
        EXPECT_EQ(gb::FixedFrame::stepped(), steppedBefore + 1);
        EXPECT_EQ(director->getDeltaTime(), 1.0f / 60);
    }
}

// A phone's display asks for pictures at its own rate; the game keeps its 1/60 s frames.
// Each draw shows one picture and steps the frames the time since the previous draw holds.
TEST_F(OneWayIn, APhonesDrawStepsTheFramesItsTimeHolds) {
    // Draw times are in nanoseconds.
    constexpr int64_t second = 1000000000;
    const int64_t start = 7 * second;  // a phone's monotonic time starts anywhere
    auto atRate = [start](int64_t hertz, int draws) {
        std::vector<int64_t> times;
        // Multiplying before dividing keeps the rounding from adding up. At 120 Hz draw 2 falls at
        // 2000000000 / 120 = 16666666 ns, the same as one frame below, and draw 6 at exactly
        // 50000000 ns.
        for (int i = 0; i < draws; ++i) times.push_back(start + i * second / hertz);
        return times;
    };
    // Integer division leaves 16666666 ns, a little short of a true sixtieth. A draw that comes
    // this long after the last one must still step a frame.
    const int64_t frame = second / 60;
    const struct {
        const char* caller;
        std::vector<int64_t> times;  // of each draw
        // The first draw after resume() steps 1 in every case. The 5 s stall holds 300 frames but
        // steps 4, and the next draw steps 1, so the rest is dropped, not owed. In the last case
        // the final draw lies two frames after the one that went back, yet steps 1: time is still
        // measured from start.
        std::vector<int> stepped;    // frames each draw steps
    } cases[] = {
        {"120 Hz: a frame every second draw", atRate(120, 7), {1, 0, 1, 0, 1, 0, 1}},
        {"60 Hz: a frame a draw", atRate(60, 5), {1, 1, 1, 1, 1}},
        {"30 Hz: two frames a draw", atRate(30, 4), {1, 2, 2, 2}},
        {"a 5 s stall catches up a few frames, not 300",
         {start, start + frame, start + frame + 5 * second, start + 2 * frame + 5 * second},
         {1, 1, 4, 1}},
        {"a time standing still or going back steps nothing",
         {start, start, start - frame, start + frame},
         {1, 0, 0, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caller);
        gbhost::HostEntry::resume();  // measures from the next draw on
        for (size_t i = 0; i < c.times.size(); ++i) {
            SCOPED_TRACE(i);
            const int64_t clockBefore = gb::Clock::virtualFrames();
            const uint64_t steppedBefore = gb::FixedFrame::stepped();
            const int drawnBefore = counter.begun;
            gbhost::HostEntry::drawFrame(c.times[i]);
            EXPECT_EQ(gb::FixedFrame::stepped() - steppedBefore, uint64_t(c.stepped[i]));
            EXPECT_EQ(gb::Clock::virtualFrames() - clockBefore, c.stepped[i]);
            // Each draw shows exactly one picture, whether it steps no frame, one or four.
            EXPECT_EQ(counter.begun - drawnBefore, 1);
        }
    }
    // The time spent in the background is not caught up.
    gbhost::HostEntry::drawFrame(start + second);
    gbhost::HostEntry::pause();
    gbhost::HostEntry::resume();
    const uint64_t steppedBefore = gb::FixedFrame::stepped();
    gbhost::HostEntry::drawFrame(start + 60 * second);
    EXPECT_EQ(gb::FixedFrame::stepped() - steppedBefore, 1u);
}

}  // namespace
