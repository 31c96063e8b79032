#pragma once
// The one audio front of the process. It forwards to a pluggable backend and
// keeps the state the game and the dumps ask about (current music, playing or
// paused, volume, effects played since the last dump).
#include <memory>
#include <string>
#include <vector>

#include <json/json.h>

#include "engine/audio/AudioBackend.h"

namespace gb {

class AudioEngine {
  public:
    static AudioEngine* getInstance();

    // Takes ownership; nullptr puts the recording null backend back. Music state
    // is reset because the new device plays nothing yet.
    void setBackend(std::unique_ptr<AudioBackend> backend);
    AudioBackend* getBackend() const { return m_backend.get(); }

    void playBackgroundMusic(const std::string& file, bool loop = false);
    void stopBackgroundMusic();
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    bool isBackgroundMusicPlaying() const { return m_state == MusicState::Playing; }
    void setBackgroundMusicVolume(float volume);  // clamped to 0..1
    float getBackgroundMusicVolume() const { return m_musicVolume; }
    const std::string& getBackgroundMusicFile() const { return m_musicFile; }

    void preloadEffect(const std::string& file);
    void unloadEffect(const std::string& file);
    int playEffect(const std::string& file);  // plays once; -1 on failure
    void stopAllEffects();

    // The dump's "audio" member (registered with the state dump on first use);
    // clears the list of effects played.
    Json::Value takeDumpSection();

  private:
    AudioEngine();
    enum class MusicState { Stopped, Playing, Paused };

    std::unique_ptr<AudioBackend> m_backend;
    std::string m_musicFile;
    MusicState m_state = MusicState::Stopped;
    float m_musicVolume = 1.0f;
    std::vector<std::string> m_effectsPlayed;
};

}  // namespace gb
