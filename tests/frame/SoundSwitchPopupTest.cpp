/*
 * Drives the pause and settings popups with back presses and taps, then checks the recorded audio
 * calls, the stored switches and whether the level runs. Both fixtures have a helper that opens a
 * popup, lets its fade run out and drops the audio recorded so far, so later checks see only what
 * the test caused. Stored values run opposite to the switches: 1 means off and a dark switch, 0
 * means on and a bright one.
 */
#include "PopupFixture.h"

#include "screens/popups/SettingLayer.h"
#include "screens/popups/kbPauseLayer.h"
#include "screens/shop/ShoopLayer.h"

namespace {
struct PausePopupTest : PopupFixture {
    // The level entered last. A test that leaves it must store the result of a new enterLevel()
    // here before calling openPause() again.
    Level* level = nullptr;
    void SetUp() override {
        PopupFixture::SetUp();
        level = enterLevel();
        ASSERT_NE(level, nullptr);
    }
    // The level's back key opens the popup; then its opening fade runs out.
    kbPauseLayer* openPause() {
        back();
        settle();
        auto* pause = dynamic_cast<kbPauseLayer*>(popup(kPauseLayerTag));
        EXPECT_NE(pause, nullptr);
        EXPECT_TRUE(level->m_isPaused);
        takeAudioCalls();
        return pause;
    }
};
}  // namespace

TEST_F(PausePopupTest, TwoQuickBacksCloseThePopupOnceAndLeaveTheLevelRunning) {
    // With 0 no frame runs between the presses; with 1 or 4 the second comes just after closing
    // has begun. If it reached the level, the popup would open again.
    for (int gap : {0, 1, 4}) {
        openPause();
        // Cleared after openPause(), because opening pauses the level and must not count against
        // the zero pauses expected below.
        levelCalls = {};
        back();
        frames(gap);
        back();
        settle();
        auto calls = takeAudioCalls();
        EXPECT_EQ(popup(kPauseLayerTag), nullptr) << gap;
        EXPECT_EQ(levelCalls.resumes, 1) << gap;
        EXPECT_EQ(levelCalls.pauses, 0) << "the second back paused again, gap " << gap;
        EXPECT_FALSE(level->m_isPaused) << gap;
        EXPECT_EQ(count(calls, kClick), 2) << gap;
    }
}

TEST_F(PausePopupTest, MusicSwitchedInThePopupHoldsAfterResuming) {
    struct Case {
        int storedOff;
        std::vector<std::string> onToggle;
        bool playingAfterResume;
        int storedAfter;
    };
    const std::string play = std::string("playMusic ") + kLevelMusic + " loop";
    const Case cases[] = {
        {0, {"setMusicVolume 0.00", "stopMusic"}, false, 1},
        {1, {"setMusicVolume 1.00", play}, true, 0},
    };
    for (const Case& c : cases) {
        wmGameSound::getInst()->setBgSoundEnable(c.storedOff);
        // While music is off the track is only remembered. That is why the second case can expect
        // playMusic from the tap alone.
        wmGameSound::getInst()->playBgSound(kLevelMusic, true);
        kbPauseLayer* pause = openPause();
        ASSERT_NE(pause, nullptr);
        EXPECT_EQ(pause->getMusicSwitch()->isBright(), c.storedOff == 0);

        tap(pause->getMusicSwitch());
        auto calls = takeAudioCalls();
        // The tap's click is taken out, so the comparison covers just what the music switch does,
        // in order.
        calls.erase(std::remove(calls.begin(), calls.end(), kClick), calls.end());
        EXPECT_EQ(calls, c.onToggle) << c.storedOff;
        // The default -1 matches neither expected value, so a key that was never written fails
        // here.
        EXPECT_EQ(store().getInt("bgSound", -1), c.storedAfter);

        tap(pause->findWidget("Button_resume"));
        settle();
        EXPECT_FALSE(level->m_isPaused);
        EXPECT_EQ(popup(kPauseLayerTag), nullptr);
        EXPECT_EQ(gb::AudioEngine::getInstance()->isBackgroundMusicPlaying(), c.playingAfterResume);
        if (!c.playingAfterResume) {
            EXPECT_FALSE(has(takeAudioCalls(), "resumeMusic"));
        }
        EXPECT_EQ(wmGameSound::getInst()->isBgSoundOff(), c.storedAfter);
    }
    // Paused again, the switch shows the state last chosen.
    EXPECT_TRUE(openPause()->getMusicSwitch()->isBright());
}

TEST_F(PausePopupTest, EffectsSwitchedOffInThePopupStayOffAfterResuming) {
    kbPauseLayer* pause = openPause();
    ASSERT_NE(pause, nullptr);
    tap(pause->getSoundSwitch());
    EXPECT_EQ(takeAudioCalls(), (std::vector<std::string>{kClick, "stopAllEffects"}))
        << "the click comes before the switch";
    EXPECT_EQ(store().getInt("effectSound", -1), 1);
    EXPECT_FALSE(pause->getSoundSwitch()->isBright());

    tap(pause->findWidget("Button_resume"));
    settle();
    EXPECT_FALSE(level->m_isPaused);
    wmGameSound::getInst()->playEffect("res/music/ogg/Shot.ogg");
    EXPECT_FALSE(has(takeAudioCalls(), "playEffect"));
    EXPECT_FALSE(openPause()->getSoundSwitch()->isBright());
}

TEST_F(PausePopupTest, RestartOpensTheSameLevelThroughTheMapAndExitOnlyGoesBack) {
    struct Case {
        const char* button;
        bool opensLevel;
    };
    for (const Case& c : {Case{"Button_restar", true}, Case{"Button_exit", false}}) {
        // Set again for each case, since the restart case expects the pre-level page to show this
        // same level 4.
        control.getConfig()->setCurrentLevel(4);
        kbPauseLayer* pause = openPause();
        ASSERT_NE(pause, nullptr);
        levelCalls = {};
        tap(pause->findWidget(c.button));
        // Both buttons lead to the map first; only Button_restar goes on to the pre-level page.
        ASSERT_NE(popup(kStartLayerTag), nullptr) << c.button;
        EXPECT_EQ(levelCalls.resumes, 0) << "the level is left, not resumed";
        settle();  // the map opens the level's pre-level page 0.2 s after it is shown
        ShoopLayer* shop = control.getShoopLayer();
        EXPECT_EQ(shop != nullptr, c.opensLevel) << c.button;
        if (shop) {
            EXPECT_EQ(shop->getView(), SHOP_VIEW_PRELEVEL);
            EXPECT_EQ(shop->getLevel(), 4);
        }
        // Back to a level for the next case.
        level = enterLevel();
    }
}

namespace {
struct SettingsPopupTest : PopupFixture {
    SettingLayer* open() {
        auto* settings = kbMainControl::getInst()->addSettingLayer();
        settle();
        takeAudioCalls();
        return settings;
    }
};
}  // namespace

TEST_F(SettingsPopupTest, SwitchesAreStoredAndShownWhenOpenedAgain) {
    runPlainScene();
    // The first round finds both switches bright and stores 1 for each. The second opens a new
    // popup that must be dark because of those values, and its taps store 0, so both directions
    // are covered.
    for (int off : {1, 0}) {
        SettingLayer* settings = open();
        ASSERT_NE(settings, nullptr);
        EXPECT_EQ(settings->getMusicSwitch()->isBright(), off == 1);
        EXPECT_EQ(settings->getSoundSwitch()->isBright(), off == 1);
        tap(settings->getMusicSwitch());
        tap(settings->getSoundSwitch());
        EXPECT_EQ(store().getInt("bgSound", -1), off);
        EXPECT_EQ(store().getInt("effectSound", -1), off);
        tap(settings->findWidget("Button_Setting_close"));
        settle();
        EXPECT_EQ(popup(kSettingLayerTag), nullptr) << off;
    }
}

TEST_F(SettingsPopupTest, BackDuringTheOpeningFadeOrTheClosingOnlyClicks) {
    runPlainScene();
    // Opened directly, since open() would let the fade finish. The back three frames in must be
    // ignored, so the popup is still there after settling.
    control.addSettingLayer();
    frames(3);
    back();
    settle();
    EXPECT_NE(popup(kSettingLayerTag), nullptr) << "closed during its opening fade";
    back();
    frames(1);
    back();
    settle();
    EXPECT_EQ(popup(kSettingLayerTag), nullptr);
    // One click each for the press during the fade, the press that closes and the press during the
    // closing.
    EXPECT_EQ(count(takeAudioCalls(), kClick), 3);
}
