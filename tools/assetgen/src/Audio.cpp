/*
 * Synthesizes mono sound effects and spoken lines in memory and encodes them as Ogg Vorbis or MP3.
 * addTone and addNoise add into a shared Pcm buffer, so layers may overlap in any order; addEcho
 * then works on whatever has been mixed so far, and normalize scales the result and fades its
 * ends, so it belongs after the mixing. Speech takes another path: speak runs two external
 * programs in a scratch folder and reads the resulting WAV back into a Pcm. Functions that touch
 * files or programs report failure by returning false.
 */
#include "Audio.h"

#include <lame/lame.h>
#include <spawn.h>
#include <sys/wait.h>
#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace assetgen {

namespace {

// Phase counts whole cycles, and taking off the floor wraps it into 0 to 1, so callers may let it
// grow. The triangle runs from -1 at p = 0 through 0 at 0.25 to 1 at 0.5 and back. Square and saw
// have lower peaks, 0.6 and 0.7.
double waveSample(Wave wave, double phase) {
    const double p = phase - std::floor(phase);
    switch (wave) {
        case Wave::Sine:
            return std::sin(2 * M_PI * p);
        case Wave::Square:
            return p < 0.5 ? 0.6 : -0.6;
        case Wave::Triangle:
            return p < 0.5 ? 4 * p - 1 : 3 - 4 * p;
        case Wave::Saw:
            return (2 * p - 1) * 0.7;
    }
    return 0;
}

double envelope(double t, double duration, double attack, double release) {
    double e = 1;
    if (attack > 0 && t < attack) e = t / attack;
    if (release > 0 && t > duration - release)
        e = std::min(e, std::max(0.0, (duration - t) / release));
    return e;
}

// The voice tools run in an environment of their own, inside their scratch folder.
// espeak-ng opens an audio client even when it writes a file (PulseAudio, else ALSA);
// where a sound server answers, that client works on a thread beside the synthesis
// and draws from the same C library rand() as the voice's breath noise, so the voice
// would follow the timing of the machine. From here no server, no device and no user
// setting (voice data under HOME, ~/.asoundrc, tool defaults) can be reached.
std::vector<std::string> toolEnvironment(const std::string& scratch) {
    std::ofstream(scratch + "/no-alsa.conf");  // an ALSA without a single device
    const char* path = std::getenv("PATH");
    return {"PATH=" + std::string(path ? path : "/usr/bin:/bin"),
            "LC_ALL=C",
            "HOME=" + scratch,
            "TMPDIR=" + scratch,
            "PULSE_SERVER=unix:" + scratch + "/no-sound-server",
            "ALSA_CONFIG_PATH=" + scratch + "/no-alsa.conf"};
}

// Runs a program without a shell: the arguments are fixed by this tool.
bool runProgram(const std::vector<std::string>& args, const std::vector<std::string>& env) {
    std::vector<char*> argv, envp;
    // The pointers borrow from args and env, which therefore must stay unchanged until the spawn.
    // The cast is there because the call wants char* entries, and both lists must end in a null
    // pointer.
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    for (const auto& e : env) envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);
    pid_t pid;
    if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), envp.data()) != 0) return false;
    int status = 0;
    // A signal can interrupt the wait while the child is still running, so EINTR means wait again.
    while (waitpid(pid, &status, 0) < 0)
        if (errno != EINTR) return false;
    // A program killed by a signal counts as failed, just like a nonzero exit code.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Walks the RIFF chunks until "data" and appends its samples to out, keeping what out already
// holds. Sample rate and bit depth are not checked; speak has sox write 16 bits at kSampleRate.
bool readWav16(const std::string& path, Pcm& out) {
    std::ifstream in(path, std::ios::binary);
    std::vector<char> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (data.size() < 12 || std::memcmp(data.data(), "RIFF", 4) != 0) return false;
    size_t pos = 12;
    int channels = 1;
    while (pos + 8 <= data.size()) {
        uint32_t size;
        std::memcpy(&size, &data[pos + 4], 4);
        if (std::memcmp(&data[pos], "fmt ", 4) == 0 && pos + 10 < data.size()) {
            uint16_t ch;
            std::memcpy(&ch, &data[pos + 10], 2);
            // A count of 0 would make the sample loop below step by nothing and never end.
            channels = ch ? ch : 1;
        } else if (std::memcmp(&data[pos], "data", 4) == 0) {
            // A chunk may claim more bytes than the file has, so the end is capped at the real
            // size.
            const size_t end = std::min(data.size(), pos + 8 + size);
            // Each step skips a whole frame but reads its first 2 bytes, so a stereo file gives
            // its first channel, not a mix.
            for (size_t i = pos + 8; i + 2 * channels <= end; i += 2 * channels) {
                int16_t v;
                std::memcpy(&v, &data[i], 2);
                out.samples.push_back(v / 32768.f);
            }
            return !out.samples.empty();
        }
        // Chunks are padded to an even length: one of 5 bytes moves the position by 8 + 5 + 1 =
        // 14.
        pos += 8 + size + (size & 1);
    }
    return false;
}

}  // namespace

void addTone(Pcm& pcm, double start, double duration, double f0, double f1, double gain, Wave wave,
             double attack, double release, double vibHz, double vibDepth) {
    const size_t s0 = static_cast<size_t>(start * kSampleRate);
    const size_t n = static_cast<size_t>(duration * kSampleRate);
    pcm.ensure(s0 + n);
    double phase = 0;
    for (size_t i = 0; i < n; ++i) {
        const double t = double(i) / kSampleRate;
        // The glide is even in pitch, not in hertz: from 220 to 880 it passes 440 halfway. Both
        // frequencies must be above zero for the ratio to work.
        double f = f0 * std::pow(f1 / f0, t / duration);
        if (vibHz > 0) f *= 1 + vibDepth * std::sin(2 * M_PI * vibHz * t);
        // Phase is summed step by step because the frequency changes; computing it as f * t would
        // bend the pitch during glides and vibrato.
        phase += f / kSampleRate;
        pcm.samples[s0 + i] +=
            float(gain * envelope(t, duration, attack, release) * waveSample(wave, phase));
    }
}

void addNoise(Pcm& pcm, double start, double duration, double gain, double c0, double c1,
              uint32_t seed, double attack) {
    Noise noise(seed);
    const size_t s0 = static_cast<size_t>(start * kSampleRate);
    const size_t n = static_cast<size_t>(duration * kSampleRate);
    pcm.ensure(s0 + n);
    double low = 0;
    for (size_t i = 0; i < n; ++i) {
        const double t = double(i) / kSampleRate;
        const double c = c0 + (c1 - c0) * (t / duration);
        // A one-pole low-pass filter: c = 1 lets the noise through unchanged, a small c follows it
        // slowly and sounds duller. Moving c from c0 to c1 sweeps the brightness over the
        // duration.
        low += c * (noise.next() - low);
        // The fall takes up the last 70 percent of the sound, whatever its length.
        const double e = envelope(t, duration, attack, duration * 0.7);
        pcm.samples[s0 + i] += float(gain * e * low * 2.0);
    }
}

void addEcho(Pcm& pcm, double delay, double feedback, int repeats) {
    const size_t d = static_cast<size_t>(delay * kSampleRate);
    const size_t original = pcm.samples.size();
    pcm.ensure(original + d * repeats);
    // Running forward in place feeds echoes into later echoes: with feedback 0.5 a click returns
    // at 0.5, 0.25, 0.125. The repeats argument only sets how much room is added for the tail.
    for (size_t i = d; i < pcm.samples.size(); ++i)
        pcm.samples[i] += float(pcm.samples[i - d] * feedback);
}

void normalize(Pcm& pcm, double peak) {
    float m = 0;
    for (float v : pcm.samples) m = std::max(m, std::fabs(v));
    // Silence has no peak to scale by, and dividing by it would fail.
    if (m <= 0) return;
    const float k = float(peak / m);
    for (float& v : pcm.samples) v *= k;
    // Short fades at both ends keep clicks out of loops and one-shots alike.
    const size_t fade = std::min<size_t>(64, pcm.samples.size() / 2);
    // The first and last samples become exactly 0. Halving the length for short clips keeps the
    // two ramps from overlapping.
    for (size_t i = 0; i < fade; ++i) {
        pcm.samples[i] *= float(i) / fade;
        pcm.samples[pcm.samples.size() - 1 - i] *= float(i) / fade;
    }
}

bool encodeOgg(const Pcm& pcm, int sampleRate, const std::string& path, int serial) {
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    vorbis_info vi;
    vorbis_info_init(&vi);
    if (vorbis_encode_init_vbr(&vi, 1, sampleRate, 0.3f) != 0) {
        vorbis_info_clear(&vi);
        std::fclose(file);
        return false;
    }
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_dsp_state vd;
    vorbis_block vb;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    ogg_stream_init(&os, serial);
    ogg_packet header, comments, code;
    vorbis_analysis_headerout(&vd, &vc, &header, &comments, &code);
    // The three headers must come first and in this order. They are flushed before any sound goes
    // in, so that audio data starts on a page of its own.
    ogg_stream_packetin(&os, &header);
    ogg_stream_packetin(&os, &comments);
    ogg_stream_packetin(&os, &code);
    ogg_page page;
    bool ok = true;
    auto writePage = [&]() {
        ok = ok && std::fwrite(page.header, 1, page.header_len, file) == size_t(page.header_len);
        ok = ok && std::fwrite(page.body, 1, page.body_len, file) == size_t(page.body_len);
    };
    while (ogg_stream_flush(&os, &page)) writePage();
    size_t pos = 0;
    bool eos = false;
    while (!eos) {
        // Once all samples are handed over, chunk is 0, and that zero-length write tells the
        // encoder the stream has ended. An empty Pcm gets there on the first pass.
        const size_t chunk = std::min<size_t>(1024, pcm.samples.size() - pos);
        if (chunk == 0) {
            vorbis_analysis_wrote(&vd, 0);
        } else {
            float** buffer = vorbis_analysis_buffer(&vd, int(chunk));
            std::memcpy(buffer[0], pcm.samples.data() + pos, chunk * sizeof(float));
            vorbis_analysis_wrote(&vd, int(chunk));
            pos += chunk;
        }
        // One chunk may complete no block or several, so each layer is drained before more samples
        // go in.
        while (vorbis_analysis_blockout(&vd, &vb) == 1) {
            vorbis_analysis(&vb, nullptr);
            vorbis_bitrate_addblock(&vb);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&vd, &packet)) {
                ogg_stream_packetin(&os, &packet);
                while (ogg_stream_pageout(&os, &page)) {
                    writePage();
                    if (ogg_page_eos(&page)) eos = true;
                }
            }
        }
        // Nothing new can arrive after the end was signalled, so remaining packets are forced out
        // and the loop is sure to stop.
        if (chunk == 0 && !eos) {
            while (ogg_stream_flush(&os, &page)) writePage();
            eos = true;
        }
    }
    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
    // fclose stands first so that it runs even after a failed write; it can also report an error
    // in writing buffered data.
    return std::fclose(file) == 0 && ok;
}

bool encodeMp3(const Pcm& pcm, int sampleRate, const std::string& path) {
    lame_t lame = lame_init();
    lame_set_in_samplerate(lame, sampleRate);
    lame_set_num_channels(lame, 1);
    lame_set_mode(lame, MONO);
    lame_set_brate(lame, 64);
    lame_set_write_id3tag_automatic(lame, 0);
    if (lame_init_params(lame) < 0) {
        lame_close(lame);
        return false;
    }
    std::vector<short> pcm16(pcm.samples.size());
    // Mixed layers can exceed full scale; without the clamp a sample of 1.2 would not fit into a
    // short.
    for (size_t i = 0; i < pcm16.size(); ++i)
        pcm16[i] = short(std::clamp(pcm.samples[i], -1.f, 1.f) * 32767);
    // Room for the encoder's worst case, with extra space for what the flush appends behind the
    // first n bytes.
    std::vector<unsigned char> out(pcm16.size() * 5 / 4 + 7200 + 16384);
    int n = lame_encode_buffer(lame, pcm16.data(), nullptr, int(pcm16.size()), out.data(),
                               int(out.size()));
    bool ok = n >= 0;
    int m = ok ? lame_encode_flush(lame, out.data() + n, int(out.size()) - n) : -1;
    ok = ok && m >= 0;
    lame_close(lame);
    if (!ok) return false;
    // Opened only after encoding has succeeded, so a failed encode leaves an existing file
    // untouched.
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    ok = std::fwrite(out.data(), 1, size_t(n + m), file) == size_t(n + m);
    return std::fclose(file) == 0 && ok;
}

bool speak(const std::string& text, const std::string& voiceArgs,
           const std::vector<std::string>& soxEffects, Pcm& out) {
    // A folder of its own for every line: nothing is shared with another line, another
    // run or the tree being written.
    std::string pattern =
        (std::filesystem::temp_directory_path() / "glimmerbounce-voice-XXXXXX").string();
    // mkdtemp writes the chosen name into the pattern itself, so the path can be copied only
    // afterwards.
    if (!mkdtemp(pattern.data())) return false;
    const std::string scratch = pattern;
    const std::vector<std::string> env = toolEnvironment(scratch);
    const std::string raw = scratch + "/raw.wav", shaped = scratch + "/shaped.wav";
    std::vector<std::string> espeak{"espeak-ng", "-v",  voiceArgs, "-s", "150",
                                    "-a",        "180", "-w",      raw,  text};
    // Repeatable mode (-R) and no dither (-D) keep random noise out of the result, so the same
    // input gives the same samples.
    std::vector<std::string> sox{"sox", "-R", "-D", raw,  "-r",  std::to_string(kSampleRate),
                                 "-c",  "1",  "-b", "16", shaped};
    // sox expects effects after the output file, so they go at the end.
    sox.insert(sox.end(), soxEffects.begin(), soxEffects.end());
    // Each step needs the file left by the one before, and the first failure skips the rest.
    const bool ok = runProgram(espeak, env) && runProgram(sox, env) && readWav16(shaped, out);
    std::error_code ignored;
    // Runs after failures too. With the error code passed in, a failed removal neither throws nor
    // changes the result.
    std::filesystem::remove_all(scratch, ignored);
    return ok;
}

}  // namespace assetgen
