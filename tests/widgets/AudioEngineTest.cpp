/*
 * Drives the shared audio engine through exchangeable backends, checking both the commands that
 * reach a backend and the state the engine reports. Each test starts with a fresh recording
 * backend, stopped music and drained effect and call lists; two tests then swap in a backend that
 * refuses playback or the SDL_mixer one with short generated tones. setBackend takes ownership, so
 * the tests keep raw pointers just to inspect a backend, and those pointers are good only until
 * the next swap.
 */
#include "engine/audio/AudioEngine.h"

#include <cstdlib>

#include "backends/audio/SdlMixerAudioBackend.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/platform/StateDump.h"

#include "DataFixture.h"

namespace {

using Calls = std::vector<std::string>;

class AudioEngineTest : public DataFixture {
  protected:
    // The engine is a singleton, so music and effects from an earlier test could still be in it.
    // The order matters: the new backend goes in first, then the stop and the dump clear the
    // engine's state, and clearCalls comes last so that a stop sent on here is not in the recorded
    // list.
    void SetUp() override {
        DataFixture::SetUp();
        auto backend = std::make_unique<gb::NullAudioBackend>();
        m_null = backend.get();
        audio()->setBackend(std::move(backend));
        audio()->stopBackgroundMusic();
        audio()->takeDumpSection();
        m_null->clearCalls();
    }
    void TearDown() override {
        audio()->setBackend(nullptr);
        DataFixture::TearDown();
    }
    static gb::AudioEngine* audio() { return gb::AudioEngine::getInstance(); }

    // Borrowed from the engine, which owns the backend; do not use it after another setBackend.
    gb::NullAudioBackend* m_null = nullptr;
};

TEST_F(AudioEngineTest, NullBackendRecordsWhatTheGameAskedFor) {
    audio()->playBackgroundMusic("res/music/ogg/Ingame1.ogg", true);
    audio()->pauseBackgroundMusic();
    audio()->pauseBackgroundMusic();  // already paused: not passed on
    EXPECT_FALSE(audio()->isBackgroundMusicPlaying());
    audio()->resumeBackgroundMusic();
    EXPECT_TRUE(audio()->isBackgroundMusicPlaying());
    // Out of range on purpose: 1.5 is clamped to 1.0 before it is passed on, hence "setMusicVolume
    // 1.00" in the list below.
    audio()->setBackgroundMusicVolume(1.5f);
    EXPECT_EQ(audio()->getBackgroundMusicVolume(), 1.0f);
    audio()->preloadEffect("res/music/ogg/Click.ogg");
    EXPECT_GE(audio()->playEffect("res/music/ogg/Click.ogg"), 0);
    audio()->stopAllEffects();
    audio()->unloadEffect("res/music/ogg/Click.ogg");
    audio()->stopBackgroundMusic();
    audio()->stopBackgroundMusic();  // already stopped: not passed on
    EXPECT_FALSE(audio()->isBackgroundMusicPlaying());

    // Eleven requests give nine calls, because the second pause and the second stop are dropped.
    EXPECT_EQ(m_null->calls(),
              (Calls{"playMusic res/music/ogg/Ingame1.ogg loop", "pauseMusic", "resumeMusic",
                     "setMusicVolume 1.00", "preloadEffect res/music/ogg/Click.ogg",
                     "playEffect res/music/ogg/Click.ogg", "stopAllEffects",
                     "unloadEffect res/music/ogg/Click.ogg", "stopMusic"}));
}

TEST_F(AudioEngineTest, DumpShowsMusicStateAndEffectsSinceThePreviousDump) {
    audio()->playBackgroundMusic("a.ogg", true);
    audio()->setBackgroundMusicVolume(0.25f);
    audio()->playEffect("pop.ogg");
    audio()->playEffect("pop.ogg");
    audio()->pauseBackgroundMusic();

    // Collecting the sections also empties the effect list, so take one snapshot and read all
    // values from it.
    Json::Value first = gb::StateDump::collectSections()["audio"];
    EXPECT_EQ(first["music"].asString(), "a.ogg");
    EXPECT_EQ(first["state"].asString(), "paused");
    EXPECT_FLOAT_EQ(first["volume"].asFloat(), 0.25f);
    // The same effect played twice is listed twice. This is an ASSERT because the next line
    // indexes the second entry.
    ASSERT_EQ(first["effects"].size(), 2u);
    EXPECT_EQ(first["effects"][1].asString(), "pop.ogg");

    audio()->resumeBackgroundMusic();
    Json::Value second = gb::StateDump::collectSections()["audio"];
    EXPECT_EQ(second["state"].asString(), "playing");
    EXPECT_EQ(second["effects"].size(), 0u);
}

// Refuses music and effects with the failure values false and -1, and records neither request,
// since the overrides do not call the base.
class FailingBackend : public gb::NullAudioBackend {
  public:
    bool playMusic(const std::string&, bool) override { return false; }
    int playEffect(const std::string&) override { return -1; }
};

TEST_F(AudioEngineTest, MusicThatCannotPlayIsNotReportedAsPlaying) {
    audio()->setBackend(std::make_unique<FailingBackend>());
    audio()->playBackgroundMusic("missing.ogg", true);
    EXPECT_FALSE(audio()->isBackgroundMusicPlaying());
    EXPECT_EQ(audio()->playEffect("missing.ogg"), -1);
    Json::Value dump = audio()->takeDumpSection();
    EXPECT_EQ(dump["state"].asString(), "stopped");
    EXPECT_EQ(dump["effects"].size(), 0u);  // an effect that failed was not played
    EXPECT_EQ(logLines().size(), 2u);
}

TEST_F(AudioEngineTest, SdlMixerBackendPlaysOggAndMp3) {
    if (std::system("command -v sox >/dev/null 2>&1") != 0) GTEST_SKIP() << "sox is not installed";
    for (const char* name : {"tone.ogg", "tone.mp3"}) {
        // Writes a 0.2 second mono tone straight into the scratch root, so the engine can find it
        // by its bare name.
        std::string command = "sox -q -n -r 22050 -c 1 '" + pathOf(name) + "' synth 0.2 sine 440";
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
    }
    // Must come before open(): SDL reads this variable when audio starts, and the dummy driver
    // needs no sound hardware.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    auto backend = std::make_unique<gb::SdlMixerAudioBackend>();
    ASSERT_TRUE(backend->open()) << (logLines().empty() ? "" : logLines().front());
    gb::SdlMixerAudioBackend* mixer = backend.get();
    audio()->setBackend(std::move(backend));

    for (const char* name : {"tone.ogg", "tone.mp3"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(mixer->canLoadMusic(name));
        // Looped, so that the short tone cannot run out before the check on the next line.
        audio()->playBackgroundMusic(name, true);
        EXPECT_TRUE(audio()->isBackgroundMusicPlaying());
        EXPECT_TRUE(mixer->preloadEffect(name));
        EXPECT_GE(audio()->playEffect(name), 0);
    }
    audio()->stopAllEffects();
    audio()->unloadEffect("tone.ogg");
    // The looping tone is still the current music here; a failed start must not leave the engine
    // reporting it as playing.
    audio()->playBackgroundMusic("absent.ogg", false);
    EXPECT_FALSE(audio()->isBackgroundMusicPlaying());
    EXPECT_FALSE(mixer->preloadEffect("absent.ogg"));
    EXPECT_FALSE(logLines().empty());

    // Drops the backend installed by hand, otherwise the cast below would succeed even if the
    // install function did nothing. The mixer pointer is not valid from here on.
    audio()->setBackend(nullptr);
    ASSERT_TRUE(gb::installSdlMixerAudio());
    EXPECT_NE(dynamic_cast<gb::SdlMixerAudioBackend*>(audio()->getBackend()), nullptr);
}

}  // namespace
