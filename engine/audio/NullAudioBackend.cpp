/*
 * Stands in for a sound device by turning each request into a line of text through record(), and
 * reports success where a result is due.
 */
#include "engine/audio/NullAudioBackend.h"

#include <cstdio>
#include <utility>

namespace gb {

// At 2048 lines the oldest 1024 go and the new one makes 1025, so the list never grows past 2048.
void NullAudioBackend::record(std::string call) {
    // Dropped a block at a time, so a call costs no shift of the whole list.
    if (m_calls.size() >= 2 * kMaxCalls) m_calls.erase(m_calls.begin(), m_calls.end() - kMaxCalls);
    m_calls.push_back(std::move(call));
}

bool NullAudioBackend::playMusic(const std::string& file, bool loop) {
    record("playMusic " + file + (loop ? " loop" : " once"));
    return true;
}

void NullAudioBackend::stopMusic() {
    record("stopMusic");
}
void NullAudioBackend::pauseMusic() {
    record("pauseMusic");
}
void NullAudioBackend::resumeMusic() {
    record("resumeMusic");
}

void NullAudioBackend::setMusicVolume(float volume) {
    char text[48];
    std::snprintf(text, sizeof text, "setMusicVolume %.2f", volume);
    record(text);
}

bool NullAudioBackend::preloadEffect(const std::string& file) {
    record("preloadEffect " + file);
    return true;
}

void NullAudioBackend::unloadEffect(const std::string& file) {
    record("unloadEffect " + file);
}

// Ids count up from 1, which keeps them apart from the -1 that means failure.
int NullAudioBackend::playEffect(const std::string& file) {
    record("playEffect " + file);
    return m_nextEffectId++;
}

void NullAudioBackend::stopAllEffects() {
    record("stopAllEffects");
}

}  // namespace gb
