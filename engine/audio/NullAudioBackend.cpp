/*
 * Stands in for a sound device by appending one text line per call to a list, and reports success
 * for each request.
 */
#include "engine/audio/NullAudioBackend.h"

#include <cstdio>

namespace gb {

bool NullAudioBackend::playMusic(const std::string& file, bool loop) {
    m_calls.push_back("playMusic " + file + (loop ? " loop" : " once"));
    return true;
}

void NullAudioBackend::stopMusic() {
    m_calls.push_back("stopMusic");
}
void NullAudioBackend::pauseMusic() {
    m_calls.push_back("pauseMusic");
}
void NullAudioBackend::resumeMusic() {
    m_calls.push_back("resumeMusic");
}

void NullAudioBackend::setMusicVolume(float volume) {
    char text[48];
    // Two decimals keep the recorded lines stable for comparison: 0.5 is recorded as
    // "setMusicVolume 0.50".
    std::snprintf(text, sizeof text, "setMusicVolume %.2f", volume);
    m_calls.push_back(text);
}

bool NullAudioBackend::preloadEffect(const std::string& file) {
    m_calls.push_back("preloadEffect " + file);
    return true;
}

void NullAudioBackend::unloadEffect(const std::string& file) {
    m_calls.push_back("unloadEffect " + file);
}

int NullAudioBackend::playEffect(const std::string& file) {
    m_calls.push_back("playEffect " + file);
    // Ids start at 1 and rise by one per call, which keeps them apart from the -1 that means
    // failure.
    return m_nextEffectId++;
}

void NullAudioBackend::stopAllEffects() {
    m_calls.push_back("stopAllEffects");
}

}  // namespace gb
