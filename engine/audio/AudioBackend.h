#pragma once
// What the audio front needs from a sound device. Files are passed as resource
// names; a backend that touches the disk resolves them itself, so a recording
// backend keeps the names the game used.
#include <string>

namespace gb {

class AudioBackend {
  public:
    virtual ~AudioBackend() = default;

    virtual bool playMusic(const std::string& file, bool loop) = 0;
    virtual void stopMusic() = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    virtual void setMusicVolume(float volume) = 0;  // 0..1

    virtual bool preloadEffect(const std::string& file) = 0;
    virtual void unloadEffect(const std::string& file) = 0;
    // A channel id, or -1 when the effect could not be played.
    virtual int playEffect(const std::string& file) = 0;
    virtual void stopAllEffects() = 0;
};

}  // namespace gb
