#pragma once
// Sound synthesis and encoding. Every sound is built from a seeded generator of its own,
// so re-running the tool gives identical samples and identical encoded bytes.
#include <cstdint>
#include <string>
#include <vector>

namespace assetgen {

constexpr int kSampleRate = 22050;

struct Pcm {
    std::vector<float> samples;  // mono, -1..1
    void ensure(size_t n) {
        if (samples.size() < n) samples.resize(n, 0.f);
    }
};

enum class Wave { Sine, Square, Triangle, Saw };

class Noise {
  public:
    explicit Noise(uint32_t seed) : state_(seed ? seed : 1) {}
    float next() {  // -1..1
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<float>(state_ & 0xffffff) / float(0x800000) - 1.f;
    }

  private:
    uint32_t state_;
};

// Adds a tone gliding from f0 to f1 Hz; attack and release in seconds shape the envelope.
void addTone(Pcm& pcm, double start, double duration, double f0, double f1, double gain, Wave wave,
             double attack = 0.005, double release = 0.05, double vibratoHz = 0,
             double vibratoDepth = 0);
// Adds filtered noise; cutoff glides from c0 to c1 (0..1 of the low-pass coefficient).
void addNoise(Pcm& pcm, double start, double duration, double gain, double c0, double c1,
              uint32_t seed, double attack = 0.002);
void addEcho(Pcm& pcm, double delay, double feedback, int repeats);
void normalize(Pcm& pcm, double peak = 0.89);

bool encodeOgg(const Pcm& pcm, int sampleRate, const std::string& path, int serial);
bool encodeMp3(const Pcm& pcm, int sampleRate, const std::string& path);
// Voices a line with espeak-ng, shapes it with sox (fixed effects, no dither) and reads
// the result back. The tools run in a private scratch folder with a fixed environment,
// so neither the machine's sound setup nor its load changes a sample. False when a tool
// is missing or fails.
bool speak(const std::string& text, const std::string& voiceArgs,
           const std::vector<std::string>& soxEffects, Pcm& out);

}  // namespace assetgen
