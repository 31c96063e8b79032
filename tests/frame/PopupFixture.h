/*
 * Runs the popups against a real controller, with input and time supplied by the test. The fixture
 * owns the controller and the call counters, and hands the counters' address to the controller,
 * which passes it on to each level layer it creates. Tests first call runPlainScene or enterLevel
 * to get a running scene, then open popups, send input and step frames. The controller, profile
 * and sound object are shared singletons, so SetUp puts them into a known state and TearDown
 * releases them.
 */
#pragma once
// The game's popups over the shipped asset tree: a controller with its
// configuration and screen fitting (no loading screen), the player's profile
// from a fresh store, and a level scene whose layer pauses and resumes as the
// level does, counting both (the counts outlive the level's scene).
#include <algorithm>
#include <string>
#include <vector>

#include "FrameFixture.h"
#include "common/PopupTags.h"
#include "control/kbMainControl.h"
#include "profile/GlobalData.h"
#include "profile/GameConfig.h"
#include "level/kbGameLayer.h"
#include "common/wmAutoFitControl.h"
#include "common/wmGameSound.h"
#include "engine/audio/AudioEngine.h"
#include "engine/director/Director.h"
#include "engine/entry/InputEntry.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Widget.h"

class PopupFixture : public FreshStoreTest {
  protected:
    struct LevelCalls {
        int pauses = 0, resumes = 0;
    };
    struct Level : kbGameLayer {
        // Null until createGameLayer sets it, and used unchecked in pause and resume, so a Level
        // made in another way needs it set as well.
        LevelCalls* calls = nullptr;
        void pause(gb::Ref*, int event) override {
            // Any event but 2 is ignored entirely: no pause layer, no count.
            if (event != 2) return;
            kbMainControl::getInst()->addPauseLayer();
            m_isPaused = true;
            ++calls->pauses;
        }
        void resume() override {
            m_isPaused = false;
            ++calls->resumes;
        }
    };
    struct Control : kbMainControl {
        LevelCalls* calls = nullptr;
        kbGameLayer* createGameLayer() override {
            auto* level = new Level();
            level->calls = calls;
            // Nobody here keeps the layer, so the caller has to add it to a scene or retain it
            // before the pool is emptied.
            level->autorelease();
            return level;
        }
        void prepare() {
            m_config = createConfig();
            m_config->init();
            fitScreen();
        }
    };

    void SetUp() override {
        FreshStoreTest::SetUp();
        useShippedAssets({"finishLayer/", "currentMissionInfoBar/", "shangdianUi/", "res/",
                          "xinshouyindaoUi/", "xinTaoZhuangJieSuoUi/", "xinpaopaokailaileUi/",
                          "MainMapLayer/", "startLayer/"});
        // The reset makes the profile load from this test's store instead of keeping what an
        // earlier test left in memory.
        GlobalData::resetSingletonForTesting();
        GlobalData::getSingleton().loadUserData();
        wmGameSound::getInst()->reloadSwitches();
        wmGameSound::getInst()->setCurrentBgSound("");
        gb::AudioEngine::getInstance()->stopBackgroundMusic();
        // The controller is made current before prepare(), so code reached from there that asks
        // for the instance finds this one.
        kbMainControl::setInst(&control);
        control.calls = &levelCalls;
        control.prepare();
        // Discards the audio calls recorded during setup, so a test sees just its own.
        takeAudioCalls();
    }
    void TearDown() override {
        director->end();
        // This last turn of the loop runs while the controller is still current, since layers call
        // getInst() on it, as Level::pause does.
        director->mainLoop(1.0f / 60);
        kbMainControl::setInst(nullptr);
        GlobalData::resetSingletonForTesting();
        gb::FileUtils::instance().reset();
        FreshStoreTest::TearDown();
    }

    // A bare running scene, as the map's popups need one.
    gb::Scene* runPlainScene() {
        gb::Scene* scene = gb::Scene::create();
        director->runWithScene(scene);
        frames(1);
        return scene;
    }
    // The level scene without its fade, playing its music.
    Level* enterLevel() {
        control.createGameScene();
        director->runWithScene(control.getGameScene());
        frames(1);
        wmGameSound::getInst()->playBgSound(kLevelMusic, true);
        takeAudioCalls();
        // The cast is valid because Control::createGameLayer builds nothing but Level.
        return static_cast<Level*>(control.getGameLayer());
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) director->mainLoop(1.0f / 60);
    }
    // Opening and closing animations are over well within this.
    void settle() { frames(30); }

    // Gives null both when the tag is absent and when no scene runs, so a test for "closed" holds
    // in either case.
    gb::Node* popup(int tag) const {
        gb::Scene* scene = director->getRunningScene();
        return scene ? scene->getChildByTag(tag) : nullptr;
    }
    // Touches the centre of a widget from the one way in.
    void tap(gb::Node* widget) {
        ASSERT_NE(widget, nullptr);
        gb::Size size = widget->getContentSize();
        // The centre is found in world coordinates, then measured from the visible corner, which
        // is where touch input counts from.
        gb::Vec2 point = widget->convertToWorldSpace(gb::Vec2(size.width / 2, size.height / 2)) -
                         director->getVisibleOrigin();
        gb::InputEntry::touch(gb::TouchPhase::Began, 1, point);
        frames(1);
        gb::InputEntry::touch(gb::TouchPhase::Ended, 1, point);
        frames(1);
    }
    void back() { gb::InputEntry::backKey(); }

    static int count(const std::vector<std::string>& calls, const std::string& call) {
        return static_cast<int>(std::count(calls.begin(), calls.end(), call));
    }
    static bool has(const std::vector<std::string>& calls, const std::string& prefix) {
        // rfind with position 0 can match only at the start, so this is a prefix test, unlike
        // count(), which needs the whole string.
        return std::any_of(calls.begin(), calls.end(),
                           [&](const std::string& c) { return c.rfind(prefix, 0) == 0; });
    }
    gb::SettingsStore& store() { return gb::SettingsStore::instance(); }

    static constexpr const char* kLevelMusic = "res/music/ogg/Frolicpuffin_Ingame1.ogg";
    static constexpr const char* kClick = "playEffect res/music/ogg/Click.ogg";

    gb::Director* director = gb::Director::getInstance();
    LevelCalls levelCalls;
    // Declared after levelCalls, so it is destroyed before the counters it points to.
    Control control;
};
