/*
 * Checks how the sound object turns switch changes and play requests into audio calls and stored
 * settings. It is one shared instance that outlives a test, so the fixture resets it against a
 * fresh store each time. For music, an argument of 1 switches off and 0 switches on, and the same
 * number is stored.
 */
#include "FrameFixture.h"

#include "common/wmGameSound.h"

using Calls = std::vector<std::string>;

namespace {
struct SoundTest : FreshStoreTest {
    wmGameSound* sound = wmGameSound::getInst();
    void SetUp() override {
        FreshStoreTest::SetUp();
        // The order matters: the switches are read from the new store, an earlier test's track is
        // replaced, and the log is emptied last so that setup leaves no calls in it.
        sound->reloadSwitches();
        sound->setCurrentBgSound("");
        takeAudioCalls();
    }
};
}  // namespace

TEST_F(SoundTest, MusicOnWithoutATrackOnlyRaisesTheVolume) {
    sound->setBgSoundEnable(0);
    EXPECT_EQ(takeAudioCalls(), (Calls{"setMusicVolume 1.00"}));
}

TEST_F(SoundTest, MusicOffThenOnRestartsTheTrackLooped) {
    sound->playBgSound("map.ogg", false);
    takeAudioCalls();
    sound->setBgSoundEnable(1);
    EXPECT_EQ(takeAudioCalls(), (Calls{"setMusicVolume 0.00", "stopMusic"}));
    EXPECT_EQ(gb::SettingsStore::instance().getInt("bgSound", -1), 1);

    sound->playBgSound("level.ogg", true);  // remembered, not played while off
    EXPECT_TRUE(takeAudioCalls().empty());

    sound->setBgSoundEnable(0);
    // The track started is the one asked for last, level.ogg, not the map.ogg that played before.
    EXPECT_EQ(takeAudioCalls(), (Calls{"setMusicVolume 1.00", "playMusic level.ogg loop"}));
    EXPECT_EQ(gb::SettingsStore::instance().getInt("bgSound", -1), 0);
}

TEST_F(SoundTest, EffectsWhileOffAreDropped) {
    sound->setEffectSoundEnable(false);
    sound->playEffect("pop.ogg");
    sound->setEffectSoundEnable(true);
    auto calls = takeAudioCalls();
    EXPECT_EQ(calls, (Calls{"stopAllEffects"}));  // nothing replayed after switching on
    sound->playEffect("pop.ogg");
    EXPECT_EQ(takeAudioCalls(), (Calls{"playEffect pop.ogg"}));
}

TEST_F(SoundTest, SettingTheCurrentValueWritesNothingButStillActs) {
    auto& store = gb::SettingsStore::instance();
    sound->setBgSoundEnable(0);
    sound->setEffectSoundEnable(0);
    // With nothing stored the switches already count as 0, so no key is created.
    EXPECT_FALSE(store.hasKey("bgSound"));
    EXPECT_FALSE(store.hasKey("effectSound"));

    sound->setBgSoundEnable(1);
    sound->setEffectSoundEnable(1);
    takeAudioCalls();
    store.setInt("bgSound", 7);  // a stray value shows whether it is rewritten
    store.setInt("effectSound", 7);
    sound->setBgSoundEnable(1);
    sound->setEffectSoundEnable(1);
    EXPECT_EQ(store.getInt("bgSound"), 7);
    EXPECT_EQ(store.getInt("effectSound"), 7);
    EXPECT_EQ(takeAudioCalls(), (Calls{"setMusicVolume 0.00", "stopAllEffects"}));
}

TEST_F(SoundTest, SwitchesSurviveARestart) {
    sound->setBgSoundEnable(1);
    sound->setEffectSoundEnable(1);
    gb::SettingsStore::instance().close();
    // Closing and reopening the same folder stands in for a restart. The shared object lives on,
    // so it has to read the switches again.
    ASSERT_TRUE(gb::SettingsStore::instance().open(m_dir));
    sound->reloadSwitches();
    takeAudioCalls();
    EXPECT_EQ(sound->isBgSoundOff(), 1);
    EXPECT_EQ(sound->isEffectSoundOff(), 1);
    sound->playBgSound("map.ogg", true);
    sound->playEffect("pop.ogg");
    EXPECT_TRUE(takeAudioCalls().empty());
}
