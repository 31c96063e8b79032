/*
 * Plays one music track at a time and any number of cached effects through SDL2_mixer. open() has
 * to succeed first: m_open guards the playback calls, and close() undoes what open() started.
 * Effects are loaded by chunkFor() on first use and stay in m_chunks until they are unloaded or
 * the backend closes. installSdlMixerAudio() hands the backend to the audio engine only once it is
 * open.
 */
#include "backends/audio/SdlMixerAudioBackend.h"

#include <cmath>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace gb {

namespace {

// A name the lookup cannot find is passed on unchanged, so the mixer's loader gets to try it and
// reports the failure itself.
std::string resolve(const std::string& file) {
    std::string path = FileUtils::instance().fullPathForFilename(file);
    return path.empty() ? file : path;
}

}  // namespace

SdlMixerAudioBackend::~SdlMixerAudioBackend() {
    close();
}

bool SdlMixerAudioBackend::open() {
    if (m_open) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        gb::log("SdlMixerAudioBackend: SDL audio init failed: %s", SDL_GetError());
        return false;
    }
    Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
    // A buffer of 1024 sample frames at 44100 Hz lasts about 23 ms, which bounds how soon a new
    // effect can be heard. On failure both earlier starts are undone, so open() can be tried again
    // from the beginning.
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        gb::log("SdlMixerAudioBackend: cannot open the audio device: %s", Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(16);
    m_open = true;
    return true;
}

// Sounds are halted and their data freed while the mixer is still open, and the SDL subsystem goes
// last because it came up first. A second call returns at once, so the destructor may follow an
// explicit close().
void SdlMixerAudioBackend::close() {
    if (!m_open) return;
    Mix_HaltChannel(-1);
    freeMusic();
    for (auto& entry : m_chunks) Mix_FreeChunk(entry.second);
    m_chunks.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    m_open = false;
}

void SdlMixerAudioBackend::freeMusic() {
    if (!m_music) return;
    Mix_HaltMusic();
    Mix_FreeMusic(m_music);
    m_music = nullptr;
}

bool SdlMixerAudioBackend::playMusic(const std::string& file, bool loop) {
    if (!m_open) return false;
    // The old track goes before the new one is loaded, so a file that fails to load leaves
    // silence, not the previous music.
    freeMusic();
    m_music = Mix_LoadMUS(resolve(file).c_str());
    if (!m_music) {
        gb::log("SdlMixerAudioBackend: cannot load music %s: %s", file.c_str(), Mix_GetError());
        return false;
    }
    // -1 repeats the track until it is stopped; 1 plays it once.
    if (Mix_PlayMusic(m_music, loop ? -1 : 1) != 0) {
        gb::log("SdlMixerAudioBackend: cannot play music %s: %s", file.c_str(), Mix_GetError());
        freeMusic();
        return false;
    }
    return true;
}

bool SdlMixerAudioBackend::canLoadMusic(const std::string& file) {
    if (!m_open) return false;
    Mix_Music* music = Mix_LoadMUS(resolve(file).c_str());
    if (!music) return false;
    Mix_FreeMusic(music);
    return true;
}

void SdlMixerAudioBackend::stopMusic() {
    if (m_open) freeMusic();
}

void SdlMixerAudioBackend::pauseMusic() {
    if (m_open) Mix_PauseMusic();
}

void SdlMixerAudioBackend::resumeMusic() {
    if (m_open) Mix_ResumeMusic();
}

void SdlMixerAudioBackend::setMusicVolume(float volume) {
    // MIX_MAX_VOLUME is 128, so a volume of 0.5 becomes 64.
    if (m_open) Mix_VolumeMusic(static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
}

// The cache key is the name as asked for, not the resolved path, so unloadEffect() must be given
// the same spelling. A failed load is not remembered and is tried again on the next call.
Mix_Chunk* SdlMixerAudioBackend::chunkFor(const std::string& file) {
    auto found = m_chunks.find(file);
    if (found != m_chunks.end()) return found->second;
    Mix_Chunk* chunk = Mix_LoadWAV(resolve(file).c_str());
    if (!chunk) {
        gb::log("SdlMixerAudioBackend: cannot load effect %s: %s", file.c_str(), Mix_GetError());
        return nullptr;
    }
    m_chunks[file] = chunk;
    return chunk;
}

bool SdlMixerAudioBackend::preloadEffect(const std::string& file) {
    return m_open && chunkFor(file) != nullptr;
}

void SdlMixerAudioBackend::unloadEffect(const std::string& file) {
    auto found = m_chunks.find(file);
    if (found == m_chunks.end()) return;
    // A chunk still sounding on a channel must not be freed under it.
    for (int channel = 0; channel < Mix_AllocateChannels(-1); ++channel) {
        if (Mix_GetChunk(channel) == found->second) Mix_HaltChannel(channel);
    }
    Mix_FreeChunk(found->second);
    // The entry must go together with the chunk, or chunkFor() would hand out the freed pointer.
    m_chunks.erase(found);
}

int SdlMixerAudioBackend::playEffect(const std::string& file) {
    if (!m_open) return -1;
    Mix_Chunk* chunk = chunkFor(file);
    if (!chunk) return -1;
    // Channel -1 means the first free one. With all 16 busy the mixer returns -1, the same answer
    // as for an effect that cannot be loaded.
    return Mix_PlayChannel(-1, chunk, 0);
}

void SdlMixerAudioBackend::stopAllEffects() {
    if (m_open) Mix_HaltChannel(-1);
}

bool installSdlMixerAudio() {
    auto backend = std::make_unique<SdlMixerAudioBackend>();
    if (!backend->open()) return false;
    AudioEngine::getInstance()->setBackend(std::move(backend));
    return true;
}

}  // namespace gb
