#pragma once
// Plays music and effects through SDL2_mixer (.ogg, .mp3, .wav). open() brings
// up the SDL audio subsystem and the mixer; until it succeeds every call fails
// quietly, so a machine without a sound device still runs the game.
#include <map>
#include <memory>
#include <string>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace gb {

class SdlMixerAudioBackend : public AudioBackend {
  public:
    SdlMixerAudioBackend() = default;
    ~SdlMixerAudioBackend() override;
    SdlMixerAudioBackend(const SdlMixerAudioBackend&) = delete;
    SdlMixerAudioBackend& operator=(const SdlMixerAudioBackend&) = delete;

    bool open();  // false and a log line when the device cannot be opened
    void close();
    bool isOpen() const { return m_open; }

    bool playMusic(const std::string& file, bool loop) override;
    void stopMusic() override;
    void pauseMusic() override;
    void resumeMusic() override;
    void setMusicVolume(float volume) override;

    bool preloadEffect(const std::string& file) override;
    void unloadEffect(const std::string& file) override;
    int playEffect(const std::string& file) override;
    void stopAllEffects() override;

    // Decodes a file as music without playing it (used to check assets).
    bool canLoadMusic(const std::string& file);

  private:
    Mix_Chunk* chunkFor(const std::string& file);
    void freeMusic();

    bool m_open = false;
    Mix_Music* m_music = nullptr;
    std::map<std::string, Mix_Chunk*> m_chunks;
};

// Opens the mixer and makes it the audio engine's backend; false (the null
// backend stays) when no device can be opened.
bool installSdlMixerAudio();

}  // namespace gb
