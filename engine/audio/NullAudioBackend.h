#pragma once
// Plays nothing and remembers every call, one line each ("playMusic a.ogg loop"),
// so headless runs and tests can see what the game asked for.
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace gb {

class NullAudioBackend : public AudioBackend {
  public:
    bool playMusic(const std::string& file, bool loop) override;
    void stopMusic() override;
    void pauseMusic() override;
    void resumeMusic() override;
    void setMusicVolume(float volume) override;

    bool preloadEffect(const std::string& file) override;
    void unloadEffect(const std::string& file) override;
    int playEffect(const std::string& file) override;
    void stopAllEffects() override;

    // The calls made, oldest first: the newest kMaxCalls at least (a game that
    // runs for hours must not keep every sound it ever played).
    static constexpr size_t kMaxCalls = 1024;
    const std::vector<std::string>& calls() const { return m_calls; }
    void clearCalls() { m_calls.clear(); }

  private:
    void record(std::string call);
    std::vector<std::string> m_calls;
    int m_nextEffectId = 1;
};

}  // namespace gb
