/*
 * Forwards music and effect calls to the current backend while tracking what the game asked for.
 * The music calls move a small state machine between stopped, playing and paused, and calls that
 * do not fit the current state do not reach the backend. Successful effects are collected in a
 * list that each state dump reports and empties. A backend is in place from construction on, so
 * the other methods use it without a null test.
 */
#include "engine/audio/AudioEngine.h"

#include <algorithm>

#include "engine/audio/NullAudioBackend.h"
#include "engine/base/Log.h"
#include "engine/platform/StateDump.h"

namespace gb {

AudioEngine* AudioEngine::getInstance() {
    static AudioEngine instance;
    return &instance;
}

namespace {
// Every dump shows the audio member, even before the game first makes a sound.
const bool kDumpSectionRegistered = (AudioEngine::getInstance(), true);
}  // namespace

AudioEngine::AudioEngine() : m_backend(std::make_unique<NullAudioBackend>()) {
    StateDump::addSection("audio", [this] { return takeDumpSection(); });
}

void AudioEngine::setBackend(std::unique_ptr<AudioBackend> backend) {
    // The old device is silenced while it still exists, since the next line destroys it.
    if (m_backend && m_state != MusicState::Stopped) m_backend->stopMusic();
    m_backend = backend ? std::move(backend) : std::make_unique<NullAudioBackend>();
    m_state = MusicState::Stopped;
    // A new device has not been told the volume chosen so far, so it is passed on here.
    m_backend->setMusicVolume(m_musicVolume);
}

void AudioEngine::playBackgroundMusic(const std::string& file, bool loop) {
    // Stored before playing is tried, so the dump names the requested file even when the backend
    // refuses it.
    m_musicFile = file;
    if (file.empty()) {
        stopBackgroundMusic();
        return;
    }
    if (m_backend->playMusic(file, loop)) {
        m_state = MusicState::Playing;
    } else {
        gb::log("AudioEngine: cannot play music %s", file.c_str());
        m_state = MusicState::Stopped;
    }
}

void AudioEngine::stopBackgroundMusic() {
    if (m_state != MusicState::Stopped) m_backend->stopMusic();
    m_state = MusicState::Stopped;
}

void AudioEngine::pauseBackgroundMusic() {
    if (m_state != MusicState::Playing) return;
    m_backend->pauseMusic();
    m_state = MusicState::Paused;
}

void AudioEngine::resumeBackgroundMusic() {
    // Only paused music resumes; after a stop this does nothing, and the music has to be started
    // anew.
    if (m_state != MusicState::Paused) return;
    m_backend->resumeMusic();
    m_state = MusicState::Playing;
}

void AudioEngine::setBackgroundMusicVolume(float volume) {
    // A volume of 1.5 is stored and sent as 1.0, and -0.2 as 0.
    m_musicVolume = std::clamp(volume, 0.0f, 1.0f);
    m_backend->setMusicVolume(m_musicVolume);
}

void AudioEngine::preloadEffect(const std::string& file) {
    if (!m_backend->preloadEffect(file))
        gb::log("AudioEngine: cannot load effect %s", file.c_str());
}

void AudioEngine::unloadEffect(const std::string& file) {
    m_backend->unloadEffect(file);
}

int AudioEngine::playEffect(const std::string& file) {
    int id = m_backend->playEffect(file);
    // Any negative id counts as a failure and is returned as -1; such an effect stays out of the
    // dump's list.
    if (id < 0) {
        gb::log("AudioEngine: cannot play effect %s", file.c_str());
        return -1;
    }
    m_effectsPlayed.push_back(file);
    return id;
}

void AudioEngine::stopAllEffects() {
    m_backend->stopAllEffects();
}

Json::Value AudioEngine::takeDumpSection() {
    Json::Value section(Json::objectValue);
    section["music"] = m_musicFile;
    const char* state = m_state == MusicState::Playing  ? "playing"
                        : m_state == MusicState::Paused ? "paused"
                                                        : "stopped";
    section["state"] = state;
    section["volume"] = m_musicVolume;
    Json::Value effects(Json::arrayValue);
    for (const std::string& file : m_effectsPlayed) effects.append(file);
    section["effects"] = effects;
    m_effectsPlayed.clear();
    return section;
}

}  // namespace gb
