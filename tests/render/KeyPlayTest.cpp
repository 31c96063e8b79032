// A level played with the keyboard and a game controller through the window's own
// input path: the aim turns and draws its line, shots fire, the bubbles swap, the level
// pauses with its popup and resumes; the session, recorded, replays headless to the
// same dump.
#include <cstdio>
#include <fstream>

#include <json/json.h>

#include "GameStart.h"
#include "Options.h"
#include "SessionFixture.h"
#include "ScriptPlayer.h"
#include "StateDumpWriter.h"
#include "backends/sdl/DesktopLoop.h"
#include "common/PopupTags.h"
#include "engine/base/NotificationCenter.h"
#include "engine/director/Director.h"
#include "engine/render/BatchRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/sprites/Sprite.h"
#include "level/GameLayer.h"

namespace {

SDL_Event keyEvent(SDL_Keycode sym, bool down, Uint16 mod = KMOD_NONE) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.sym = sym;
    e.key.keysym.scancode = SDL_GetScancodeFromKey(sym);
    e.key.keysym.mod = mod;
    return e;
}

SDL_Event padButton(Uint8 button, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
    e.cbutton.which = 3;
    e.cbutton.button = button;
    return e;
}

SDL_Event padAxis(Uint8 axis, Sint16 value) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.which = 3;
    e.caxis.axis = axis;
    e.caxis.value = value;
    return e;
}

int visibleDots(const AimLine& aim) {
    int shown = 0;
    for (const gb::Sprite* dot : aim.mainDots()) shown += dot->isVisible();
    return shown;
}

class KeyPlay : public gbtest::RecordedSession {
  protected:
    void TearDown() override {
        gb::NotificationCenter::getInstance()->removeAllObservers(this);
        RecordedSession::TearDown();
    }
};

TEST_F(KeyPlay, KeysAndAPadAimFireSwapAndPauseAndTheRecordingReplays) {
    gbtest::TempAssets tmp;
    const RunOptions options = startedGame(tmp, 77, 1);
    ScriptPlayer player;
    gb::sdl::DesktopSettings settings = recordingWindow(tmp, options);
    settings.enterBackground = [] {};
    settings.enterForeground = [] {};
    gb::sdl::DesktopLoop loop;
    ASSERT_TRUE(loop.open(settings));
    gb::BatchRenderer::installDumpSection();
    int swaps = 0;
    gb::NotificationCenter::getInstance()->addObserver(this, "DidSwapBubbleNotification",
                                                       [&](gb::Ref*) { ++swaps; });

    auto frames = [&](int n) {
        for (int i = 0; i < n; ++i) loop.stepFrame();
    };
    auto press = [&](SDL_Keycode sym, int held = 1) {
        loop.handleEvent(keyEvent(sym, true));
        frames(held);
        loop.handleEvent(keyEvent(sym, false));
    };
    auto level = [] { return GameLayer::getInstance(); };
    // Until the player may shoot again; the level's guides close with Enter, as with a tap.
    auto settle = [&] {
        for (int i = 0; i < 60; ++i) {
            frames(30);
            if (gb::Director::getInstance()->getRunningScene()->getChildByTag(kGuideLayerTag))
                press(SDLK_RETURN);
            else if (level() && level()->gameStep() == GameStep::Play &&
                     !level()->m_flight.turnUnderway())
                return;
        }
    };
    settle();
    ASSERT_TRUE(level());
    ASSERT_EQ(level()->gameStep(), GameStep::Play);
    const gb::Vec2 gun = level()->getGunPosition();

    // A tap of Right turns one small step; held, the aim keeps turning and faster.
    press(SDLK_RIGHT);
    EXPECT_FLOAT_EQ(level()->keyAim().degrees(), KeyAim::kStepDegrees);
    frames(2);
    EXPECT_TRUE(level()->aimLine().isShown());
    EXPECT_GT(level()->aimLine().aimPoint().x, gun.x);
    EXPECT_GT(visibleDots(level()->aimLine()), 0);
    press(SDLK_d, 40);
    const float held = level()->keyAim().degrees();
    EXPECT_GT(held, 10.f);
    // The line follows the aim: its dots now run off to the right.
    frames(2);
    const std::vector<gb::Sprite*>& dots = level()->aimLine().mainDots();
    ASSERT_TRUE(dots[3]->isVisible());
    EXPECT_GT(dots[3]->getPositionX() - gun.x, 0.2f * (dots[3]->getPositionY() - gun.y));

    // Space fires where the keys aim, as a finger lifted there does.
    const int firedBefore = level()->m_flight.firedThisLevel();
    press(SDLK_SPACE);
    EXPECT_EQ(level()->m_flight.firedThisLevel(), firedBefore + 1);
    EXPECT_NEAR(level()->aimLine().shootTarget().x, level()->keyAim().aimPoint(gun).x, 0.01f);
    settle();

    // Tab and the pad's X swap the cannon's bubbles.
    press(SDLK_TAB);
    EXPECT_EQ(swaps, 1);
    frames(20);
    loop.handleEvent(padButton(SDL_CONTROLLER_BUTTON_X, true));
    loop.handleEvent(padButton(SDL_CONTROLLER_BUTTON_X, false));
    EXPECT_EQ(swaps, 2);

    // The stick turns the aim back left, a shoulder by a fine step; A fires.
    loop.handleEvent(padAxis(SDL_CONTROLLER_AXIS_LEFTX, -30000));
    frames(30);
    loop.handleEvent(padAxis(SDL_CONTROLLER_AXIS_LEFTX, 0));
    EXPECT_LT(level()->keyAim().degrees(), held);
    const float afterStick = level()->keyAim().degrees();
    loop.handleEvent(padButton(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, true));
    loop.handleEvent(padButton(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, false));
    EXPECT_FLOAT_EQ(level()->keyAim().degrees(), afterStick + KeyAim::kFineStepDegrees);
    frames(20);
    loop.handleEvent(padButton(SDL_CONTROLLER_BUTTON_A, true));
    loop.handleEvent(padButton(SDL_CONTROLLER_BUTTON_A, false));
    EXPECT_EQ(level()->m_flight.firedThisLevel(), firedBefore + 2);
    settle();

    // P pauses with the popup; a held key let go under the popup is not held after.
    loop.handleEvent(keyEvent(SDLK_LEFT, true));
    press(SDLK_p);
    frames(2);
    EXPECT_TRUE(level()->m_isPaused);
    gb::Scene* scene = gb::Director::getInstance()->getRunningScene();
    ASSERT_NE(scene->getChildByTag(kPauseLayerTag), nullptr);
    loop.handleEvent(keyEvent(SDLK_LEFT, false));
    // The back key closes the popup and the level plays on.
    loop.handleEvent(keyEvent(SDLK_ESCAPE, true));
    loop.handleEvent(keyEvent(SDLK_ESCAPE, false));
    frames(30);
    EXPECT_FALSE(level()->m_isPaused);
    const float resumed = level()->keyAim().degrees();
    frames(10);
    EXPECT_FLOAT_EQ(level()->keyAim().degrees(), resumed);

    // Losing focus pauses the level with its popup, as a phone call does.
    SDL_Event away{};
    away.type = SDL_WINDOWEVENT;
    away.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    loop.handleEvent(away);
    EXPECT_TRUE(level()->m_isPaused);
    EXPECT_NE(scene->getChildByTag(kPauseLayerTag), nullptr);
    away.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
    loop.handleEvent(away);
    frames(10);

    std::string liveError;
    ASSERT_TRUE(writeDump(tmp.path("live.json"), buildDump(player.frames()), liveError));
    const Json::Value live = gbtest::readJson(tmp.path("live.json"));
    ASSERT_TRUE(loop.saveRecording());
    stopGame();

    Json::Value script = gbtest::readJson(settings.recordFile);
    ASSERT_TRUE(script.isArray());
    int keySteps = 0;
    for (const Json::Value& step : script) keySteps += step.isMember("key");
    EXPECT_GE(keySteps, 20);
    expectSameGame(live, replayHeadless(tmp, script));
}

}  // namespace
