// A session played through the window's input path, resized on the way, recorded, then
// replayed by the headless executable, ends in the same dump at the same frame size.
#include <cstdio>
#include <fstream>
#include <sstream>

#include <json/json.h>

#include "GameStart.h"
#include "Options.h"
#include "SessionFixture.h"
#include "ScriptPlayer.h"
#include "StateDumpWriter.h"
#include "backends/sdl/DesktopLoop.h"
#include "engine/director/Director.h"
#include "engine/render/BatchRenderer.h"

namespace {

SDL_Event mouse(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x;
        e.motion.y = y;
    } else {
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
    }
    return e;
}

SDL_Event key(SDL_Keycode sym) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = sym;
    return e;
}

SDL_Event focus(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
}

using RecordReplay = gbtest::RecordedSession;
using gbtest::readJson;

TEST_F(RecordReplay, RecordedWindowSessionReplaysHeadlessToTheSameDump) {
    gbtest::TempAssets tmp;
    const RunOptions options = startedGame(tmp, 4242);
    ScriptPlayer player;
    gb::sdl::DesktopSettings settings = recordingWindow(tmp, options);
    int backgrounds = 0, foregrounds = 0;
    settings.enterBackground = [&] { ++backgrounds; };
    settings.enterForeground = [&] { ++foregrounds; };
    gb::sdl::DesktopLoop loop;
    ASSERT_TRUE(loop.open(settings));
    gb::BatchRenderer::installDumpSection();

    auto frames = [&](int n) {
        for (int i = 0; i < n; ++i) loop.stepFrame();
    };
    frames(20);
    loop.handleEvent(mouse(SDL_MOUSEBUTTONDOWN, 240, 400));
    frames(2);
    loop.handleEvent(mouse(SDL_MOUSEMOTION, 250, 380));
    loop.handleEvent(mouse(SDL_MOUSEBUTTONUP, 250, 380));
    frames(120);
    loop.handleEvent(mouse(SDL_MOUSEBUTTONDOWN, 240, 400));
    loop.handleEvent(focus(SDL_WINDOWEVENT_FOCUS_LOST));  // lifts the finger
    loop.handleEvent(mouse(SDL_MOUSEBUTTONUP, 1, 1));     // away: not game input
    loop.handleEvent(focus(SDL_WINDOWEVENT_FOCUS_GAINED));
    frames(3);
    loop.handleEvent(key(SDLK_ESCAPE));
    frames(5);
    // Resized to the same aspect, so the point below is where (100, 700) was before.
    SDL_SetWindowSize(loop.window(), 600, 1000);
    loop.handleEvent(focus(SDL_WINDOWEVENT_SIZE_CHANGED));
    ASSERT_EQ(gb::Director::getInstance()->getFrameSize().width, 600);
    loop.handleEvent(mouse(SDL_MOUSEBUTTONDOWN, 125, 875));
    loop.handleEvent(mouse(SDL_MOUSEBUTTONUP, 125, 875));
    frames(10);
    EXPECT_EQ(backgrounds, 1);
    EXPECT_EQ(foregrounds, 1);

    // Through text, like the replayed dump, so both hold numbers of the same JSON types.
    std::string liveError;
    ASSERT_TRUE(writeDump(tmp.path("live.json"), buildDump(player.frames()), liveError));
    const Json::Value live = readJson(tmp.path("live.json"));
    ASSERT_TRUE(loop.saveRecording());
    stopGame();

    Json::Value script = readJson(settings.recordFile);
    ASSERT_TRUE(script.isArray());
    EXPECT_EQ(script[0]["seed"].asInt64(), 4242);
    EXPECT_EQ(script[0]["clock"].asInt64(), 1700000000);
    EXPECT_EQ(script[0]["size"].asString(), "480x800");
    int touches = 0, backs = 0;
    std::vector<std::string> sizes;
    for (const Json::Value& step : script) {
        touches += step.isMember("touch");
        backs += step.isMember("back");
        if (step.isMember("size") && !step.isMember("seed"))
            sizes.push_back(step["size"].asString());
    }
    EXPECT_EQ(sizes, std::vector<std::string>{"600x1000"});
    EXPECT_EQ(touches,
              7);  // down, move, up; down, cancel (the lift while away is dropped); down, up
    EXPECT_EQ(backs, 1);
    expectSameGame(live, replayHeadless(tmp, script));
    EXPECT_EQ(live["frame"].asInt64(), 160);
}

}  // namespace
