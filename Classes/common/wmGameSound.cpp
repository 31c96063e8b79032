/*
 * Plays music and effects according to two stored off-switches, where 0 means on. The switches are
 * read when the single instance is first asked for, so the settings store must be usable by then.
 * After that the members decide what plays, and a change is written to the store and flushed at
 * once.
 */
#include "common/wmGameSound.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/storage/SettingsStore.h"

namespace {
const char* const kBgSoundKey = "bgSound";
const char* const kEffectSoundKey = "effectSound";
}  // namespace

wmGameSound* wmGameSound::getInst() {
    static wmGameSound instance;
    return &instance;
}

wmGameSound::wmGameSound() {
    reloadSwitches();
}

void wmGameSound::reloadSwitches() {
    auto& store = gb::SettingsStore::instance();
    m_bgSoundOff = store.getInt(kBgSoundKey, 0);
    m_effectSoundOff = store.getInt(kEffectSoundKey, 0);
}

void wmGameSound::playBgSound(const char* file, bool loop) {
    // Kept even while music is off, so that switching it on later starts the track asked for last.
    m_currentBgSound = file ? file : "";
    if (m_bgSoundOff == 0 && !m_currentBgSound.empty())
        gb::AudioEngine::getInstance()->playBackgroundMusic(m_currentBgSound.c_str(), loop);
}

void wmGameSound::playEffect(const char* file) {
    if (m_effectSoundOff != 0 || !file) return;
    gb::log("play effect %s", file);
    gb::AudioEngine::getInstance()->playEffect(file);
}

void wmGameSound::setBgSoundEnable(int off) {
    if (off != m_bgSoundOff) {
        m_bgSoundOff = off;
        auto& store = gb::SettingsStore::instance();
        store.setInt(kBgSoundKey, off);
        store.flush();
    }
    auto* audio = gb::AudioEngine::getInstance();
    if (off != 0) {
        audio->setBackgroundMusicVolume(0.0f);
        audio->stopBackgroundMusic();
    } else {
        audio->setBackgroundMusicVolume(1.0f);
        // The restart loops whatever loop value playBgSound was given.
        if (m_bgSoundOff == 0 && !m_currentBgSound.empty())
            audio->playBackgroundMusic(m_currentBgSound.c_str(), true);
    }
}

void wmGameSound::setEffectSoundEnable(int off) {
    if (off != m_effectSoundOff) {
        m_effectSoundOff = off;
        auto& store = gb::SettingsStore::instance();
        store.setInt(kEffectSoundKey, off);
        store.flush();
    }
    if (off != 0) gb::AudioEngine::getInstance()->stopAllEffects();
}

void wmGameSound::setEffectSoundEnable(bool on) {
    // The two overloads read opposite ways: true turns effects on, while the int 1 turns them off.
    setEffectSoundEnable(on ? 0 : 1);
}
