// Effects are short synthesised gestures (pops, clicks, whooshes, chimes); the spoken
// praise is voiced at build time; the two music loops are composed here bar by bar.
#include "Audio.h"
#include "Content.h"

#include <cmath>
#include <functional>
#include <map>

namespace assetgen {

namespace {

// Equal temperament: twelve steps double the frequency. So 12 gives 880 Hz, -12 gives 220 Hz and 3
// gives about 523 Hz. Negative steps are fine.
double note(int semitonesFromA4) {
    return 440.0 * std::pow(2.0, semitonesFromA4 / 12.0);
}

// The tone slides from 1.6 times the pitch down to 0.7 times, so a pitch of 520 falls from 832 to
// 364 Hz within 0.09 seconds. A shorter burst of noise at the same start gives it an attack.
Pcm pop(double pitch, uint32_t seed) {
    Pcm p;
    addTone(p, 0, 0.09, pitch * 1.6, pitch * 0.7, 0.8, Wave::Sine, 0.002, 0.06);
    addNoise(p, 0, 0.06, 0.35, 0.6, 0.1, seed);
    return p;
}

// Notes are semitones from A4 and start one step apart. With a length above the step they ring
// into each other. Four notes at a step of 0.04 and a length of 0.25 last 0.37 seconds in all. An
// empty list gives an empty sound.
Pcm chime(std::vector<int> notes, double step, double length, Wave wave = Wave::Sine) {
    Pcm p;
    for (size_t i = 0; i < notes.size(); ++i) {
        const double f = note(notes[i]);
        addTone(p, i * step, length, f, f, 0.5, wave, 0.003, length * 0.8);
        // A quieter tone one octave up brightens each note. It stays a sine whatever wave the
        // caller picks.
        addTone(p, i * step, length, f * 2, f * 2, 0.15, Wave::Sine, 0.003, length * 0.7);
    }
    return p;
}

// The last noise argument is a fixed 30 percent of the duration, so a long whoosh keeps the same
// outline as a short one.
Pcm whoosh(double duration, double c0, double c1, uint32_t seed) {
    Pcm p;
    addNoise(p, 0, duration, 0.9, c0, c1, seed, duration * 0.3);
    return p;
}

// Four-bar loop: bass, chords, a melody from the scale and light drums.
Pcm musicLoop(int bpm, const std::vector<int>& roots, const std::vector<int>& melody, uint32_t seed,
              Wave lead, int repeats) {
    // Each entry of roots is one bar of four beats, so the number of bars follows the list: the
    // map music passes four and the level music eight. The melody must not be empty, since its
    // size is used as a divisor, and bpm must not be zero.
    Pcm p;
    const double beat = 60.0 / bpm;
    const int bars = int(roots.size());
    for (int r = 0; r < repeats; ++r) {
        for (int bar = 0; bar < bars; ++bar) {
            // The start of a bar is worked out from its index and not summed up, so rounding can't
            // build up over the repeats. At 96 bpm, the third bar of the second pass in a four-bar
            // loop starts at 6 * 4 * 0.625 = 15 seconds.
            const double t0 = (r * bars + bar) * 4 * beat;
            const int root = roots[bar];
            for (int b = 0; b < 4; ++b) {
                // The bass plays the root two octaves down on every beat. A root of 3 becomes step
                // -21, about 131 Hz.
                addTone(p, t0 + b * beat, beat * 0.9, note(root - 24), note(root - 24), 0.35,
                        Wave::Triangle, 0.01, 0.1);
                // Steps 0, 4 and 7 form a major chord, played one octave down on the half beat
                // between two bass notes. The chord is major on every root.
                for (int k : {0, 4, 7})
                    addTone(p, t0 + b * beat + beat * 0.5, beat * 0.4, note(root + k - 12),
                            note(root + k - 12), 0.08, Wave::Square, 0.01, 0.1);
                // The second and fourth beats are louder, 0.25 against 0.12. The seed varies with
                // the beat only, so every bar repeats the same four hits.
                addNoise(p, t0 + b * beat, 0.05, b % 2 ? 0.25 : 0.12, 0.9, 0.5, seed + b);
                // A tone dropping from 110 to 45 Hz acts as the kick drum on the first and third
                // beats.
                if (b % 2 == 0)
                    addTone(p, t0 + b * beat, 0.12, 110, 45, 0.5, Wave::Sine, 0.001, 0.1);
            }
            for (int n = 0; n < 8; ++n) {
                // Eight half-beat notes fill a bar, so a melody of 16 entries spans two bars. Each
                // repeat starts three entries later, which keeps the passes from sounding the
                // same. In the second pass, bar 1, note 5 reads entry (8 + 5 + 3) % 16 = 0.
                const int m = melody[(bar * 8 + n + r * 3) % melody.size()];
                // Values below -50 mark a rest, written as -99 in the melodies. The rest still
                // uses up its half beat.
                if (m < -50) continue;
                // The melody is counted from the root of the bar, so the same figure moves up and
                // down with the chords.
                addTone(p, t0 + n * beat * 0.5, beat * 0.45, note(root + m), note(root + m), 0.22,
                        lead, 0.01, 0.12, 5, 0.004);
            }
        }
    }
    // Notes that ring past the last beat are cut off, and a mix that ends early is filled up.
    // Without this the loop would restart off the beat.
    p.samples.resize(size_t(repeats * bars * 4 * beat * kSampleRate));  // exact loop length
    return p;
}

// The two pointers refer to string literals, so a copy of this struct stays valid after the table
// that held it is gone.
struct Spoken {
    const char* file;
    const char* text;
    std::vector<std::string> effects;
};

}  // namespace

// Every sound becomes a job on the generator: first the effects, then the spoken lines, then the
// two music loops. The lambdas keep gen by reference, so the generator has to live until the jobs
// have run. Everything else they need is copied, because the tables here are local.
void addSounds(Generator& gen) {
    using Recipe = std::function<Pcm()>;
    // Keyed by output path, so a path can have only one recipe. The numbered sounds added after
    // the table use plain assignment and would replace an entry with the same path.
    std::map<std::string, Recipe> effects{
        {"res/music/ogg/Click.ogg",
         [] {
             Pcm p;
             addTone(p, 0, 0.035, 1800, 1200, 0.7, Wave::Square, 0.001, 0.02);
             addNoise(p, 0, 0.02, 0.3, 0.9, 0.5, 3);
             return p;
         }},
        {"res/music/ogg/PopBurst.ogg", [] { return pop(520, 11); }},
        {"res/music/ogg/Shot.ogg",
         [] {
             Pcm p = whoosh(0.18, 0.15, 0.6, 21);
             addTone(p, 0, 0.12, 300, 900, 0.4, Wave::Sine, 0.002, 0.05);
             return p;
         }},
        {"res/music/ogg/Blockdown.ogg",
         [] {
             Pcm p;
             addTone(p, 0, 0.12, 260, 140, 0.7, Wave::Sine, 0.001, 0.08);
             addNoise(p, 0, 0.05, 0.3, 0.5, 0.2, 31);
             return p;
         }},
        {"res/music/stonehit.ogg",
         [] {
             Pcm p;
             addNoise(p, 0, 0.12, 0.9, 0.35, 0.1, 41);
             addTone(p, 0, 0.1, 180, 120, 0.4, Wave::Triangle, 0.001, 0.07);
             return p;
         }},
        {"res/music/waterhit.ogg",
         [] {
             Pcm p;
             addTone(p, 0, 0.15, 700, 1400, 0.4, Wave::Sine, 0.002, 0.1);
             // The second rising tone starts 0.05 seconds into the first and overlaps it.
             addTone(p, 0.05, 0.15, 900, 1800, 0.3, Wave::Sine, 0.002, 0.1);
             addNoise(p, 0, 0.15, 0.2, 0.2, 0.05, 43);
             return p;
         }},
        {"res/music/last_bouns.ogg",
         [] {
             Pcm p;
             addTone(p, 0, 0.07, 900, 650, 0.5, Wave::Triangle, 0.001, 0.05);
             return p;
         }},
        {"res/music/changecolour.ogg",
         [] {
             return chime({3, 7, 10, 15}, 0.04, 0.25, Wave::Triangle);
         }},
        {"res/music/ogg/swap.ogg",
         [] {
             Pcm p = whoosh(0.16, 0.1, 0.5, 51);
             addTone(p, 0, 0.16, 500, 800, 0.3, Wave::Sine, 0.01, 0.06);
             return p;
         }},
        {"res/music/ogg/collected.ogg",
         [] {
             return chime({12, 19, 24}, 0.06, 0.3);
         }},
        {"res/music/ogg/Last_Pang.ogg",
         [] {
             Pcm p;
             addNoise(p, 0, 0.5, 0.9, 0.7, 0.05, 61);
             addTone(p, 0, 0.4, 200, 60, 0.6, Wave::Sine, 0.001, 0.3);
             return p;
         }},
        {"res/music/ogg/Finish2_Echo.ogg",
         [] {
             Pcm p = chime({0, 4, 7, 12, 16}, 0.1, 0.6);
             // The echo goes on after the whole chime is mixed, so it repeats all five notes
             // together.
             addEcho(p, 0.18, 0.35, 3);
             return p;
         }},
        {"res/music/ogg/lose.ogg",
         [] {
             return chime({7, 6, 5, 3, -2}, 0.22, 0.35, Wave::Triangle);
         }},
        {"res/music/ogg/Penguin_Miss1.ogg",
         [] {
             Pcm p;
             addTone(p, 0, 0.5, 600, 300, 0.5, Wave::Triangle, 0.02, 0.2, 7, 0.03);
             return p;
         }},
        {"res/music/ogg/Refused.ogg",  // a purchase refused: two low buzzes
         [] {
             Pcm p;
             addTone(p, 0, 0.12, 220, 200, 0.45, Wave::Square, 0.005, 0.04);
             addTone(p, 0.16, 0.2, 180, 150, 0.45, Wave::Square, 0.005, 0.08);
             return p;
         }},
        {"res/music/ogg/Penguin_Miss3.ogg",
         [] {
             Pcm p;
             addTone(p, 0, 0.35, 500, 250, 0.5, Wave::Square, 0.02, 0.15);
             // Starts exactly where the first tone ends, which makes two falling notes in a row
             // without a gap.
             addTone(p, 0.35, 0.5, 300, 180, 0.5, Wave::Square, 0.02, 0.3, 6, 0.03);
             return p;
         }},
        {"res/music/ogg/StarBombSet.ogg",
         [] {
             Pcm p = chime({0, 7, 12}, 0.05, 0.3, Wave::Square);
             addNoise(p, 0, 0.25, 0.3, 0.8, 0.2, 71);
             return p;
         }},
        {"res/music/ogg/TwinkleBeam.ogg",
         [] {
             return chime({24, 28, 31, 36, 31, 36}, 0.045, 0.2);
         }},
        {"res/music/ogg/skill_standby.ogg",
         [] {
             Pcm p;
             addTone(p, 0, 0.6, 300, 1200, 0.4, Wave::Saw, 0.05, 0.2, 8, 0.02);
             return p;
         }},
        {"res/music/ogg/skill_lion.ogg",
         [] {
             Pcm p;
             addTone(p, 0, 0.7, 140, 90, 0.6, Wave::Saw, 0.03, 0.3, 18, 0.05);
             addNoise(p, 0, 0.6, 0.4, 0.3, 0.1, 81);
             return p;
         }},
        {"res/music/ogg/skill_kitty.ogg",
         [] {
             Pcm p;
             addTone(p, 0, 0.45, 700, 1100, 0.5, Wave::Triangle, 0.03, 0.1);
             addTone(p, 0.2, 0.4, 1100, 600, 0.4, Wave::Triangle, 0.02, 0.2);
             return p;
         }},
        {"res/music/ogg/skill_penguin.ogg",
         [] {
             Pcm p;
             // Four chirps of 0.08 seconds, 0.09 apart, so 10 milliseconds of silence separate
             // them. Each is 80 Hz lower than the one before: the first falls from 900 to 700 Hz,
             // the last from 660 to 460.
             for (int i = 0; i < 4; ++i)
                 addTone(p, i * 0.09, 0.08, 900 - i * 80, 700 - i * 80, 0.5, Wave::Square, 0.002,
                         0.04);
             return p;
         }},
        {"res/music/ogg/skill_fall.ogg",
         [] {
             Pcm p;
             addTone(p, 0, 0.8, 2000, 400, 0.3, Wave::Sine, 0.01, 0.3);
             // The lambda runs at once: it puts the echo on a copy, and that copy then replaces p.
             p = [&] {
                 Pcm q = p;
                 addEcho(q, 0.1, 0.3, 3);
                 return q;
             }();
             return p;
         }},
        {"res/music/ogg/blast_destroy.ogg",
         [] {
             Pcm p;
             addNoise(p, 0, 0.35, 0.9, 0.9, 0.1, 91);
             addTone(p, 0, 0.3, 150, 50, 0.6, Wave::Sine, 0.001, 0.2);
             return p;
         }},
        {"res/music/ogg/booster_boom.ogg",
         [] {
             Pcm p;
             addNoise(p, 0, 0.7, 1.0, 0.5, 0.03, 93);
             addTone(p, 0, 0.6, 90, 35, 0.8, Wave::Sine, 0.001, 0.4);
             return p;
         }},
        {"res/music/ogg/cold_air.ogg", [] { return whoosh(0.9, 0.05, 0.4, 95); }},
        {"res/music/ogg/electricity.ogg",
         [] {
             Pcm p;
             addTone(p, 0, 0.6, 60, 60, 0.4, Wave::Saw, 0.01, 0.1, 30, 0.3);
             addNoise(p, 0, 0.6, 0.5, 0.95, 0.9, 97);
             return p;
         }},
        {"res/music/ogg/ice_break_0.ogg",
         [] {
             Pcm p;
             // Five overlapping tones 30 milliseconds apart start higher each time, from 2400 up
             // to 3600 Hz, and all fall to 1800.
             for (int i = 0; i < 5; ++i)
                 addTone(p, i * 0.03, 0.12, 2400 + i * 300, 1800, 0.3, Wave::Triangle, 0.001, 0.1);
             addNoise(p, 0, 0.2, 0.5, 0.95, 0.7, 99);
             return p;
         }},
        {"res/music/ogg/smile.ogg",
         [] {
             return chime({12, 16, 19}, 0.08, 0.25, Wave::Triangle);
         }},
        {"res/music/ogg/unlocklevel.ogg",
         [] {
             Pcm p = chime({0, 5, 9, 12, 17}, 0.07, 0.4);
             addEcho(p, 0.12, 0.25, 2);
             return p;
         }},
        {"res/music/ogg/Start.ogg",
         [] {
             return chime({0, 7, 12, 19}, 0.06, 0.35, Wave::Square);
         }},
        {"res/music/ogg/egs_extra_moves.ogg",
         [] {
             return chime({12, 7}, 0.1, 0.3, Wave::Triangle);
         }},
        {"res/music/ogg/Clap.ogg",
         [] {
             Pcm p;
             // The uneven extra delay of 0, 13 or 26 milliseconds keeps the claps from sounding
             // mechanical; clap 4 starts at 0.453 seconds. Every clap also has its own seed, so
             // the bursts differ.
             for (int i = 0; i < 10; ++i)
                 addNoise(p, i * 0.11 + (i % 3) * 0.013, 0.06, 0.8, 0.85, 0.4, 101 + i);
             return p;
         }},
        {"res/music/ogg/Rank_Up.ogg",
         [] {
             Pcm p = chime({0, 4, 7, 12, 16, 19, 24}, 0.06, 0.4, Wave::Square);
             return p;
         }},
        {"res/music/ballblast.mp3",
         [] {
             Pcm p = pop(300, 111);
             addTone(p, 0.03, 0.15, 400, 200, 0.3, Wave::Triangle, 0.002, 0.1);
             return p;
         }},
    };
    // Each combo step raises both layers by two semitones: the pop goes from 480 Hz at step 1 to
    // about 762 Hz at step 5. The lambda must copy i, as the loop variable is gone when the recipe
    // runs.
    for (int i = 1; i <= 5; ++i)
        effects["res/music/ogg/PopCombo" + std::to_string(i) + ".ogg"] = [i] {
            Pcm p = pop(480 * std::pow(2.0, (i - 1) * 2 / 12.0), 120 + i);
            addTone(p, 0.06, 0.2, note(3 + i * 2) * 2, note(3 + i * 2) * 2, 0.3, Wave::Sine, 0.003,
                    0.15);
            return p;
        };
    // Each star plays the same three-note figure four semitones higher: 16, 23, 28 for the first
    // and 24, 31, 36 for the third.
    for (int i = 1; i <= 3; ++i)
        effects["res/music/ogg/star_0" + std::to_string(i) + ".ogg"] = [i] {
            return chime({12 + i * 4, 19 + i * 4, 24 + i * 4}, 0.05, 0.35);
        };

    // One counter runs through the effects and on into the spoken lines, so that each Ogg file
    // gets a different number. The music uses 900 and 901, and the counter has to stay below
    // those.
    int serial = 1;
    // A std::map is walked in order of its keys, so the numbers depend on the file names and not
    // on the order of the table. Adding an effect shifts the numbers of those sorted after it and
    // of the spoken lines.
    for (const auto& [file, recipe] : effects) {
        const int s = serial++;
        // The init captures make real copies of the two structured bindings. The map they refer to
        // ends with this function, while the job may run later.
        gen.job(file, [&gen, file = file, recipe = recipe, s]() {
            Pcm p = recipe();
            normalize(p);
            const std::string path = gen.prepare(file);
            // The last four characters pick the encoder, so a path must have at least that many.
            // Only the MP3 branch ignores the serial number.
            return file.substr(file.size() - 4) == ".mp3" ? encodeMp3(p, kSampleRate, path)
                                                          : encodeOgg(p, kSampleRate, path, s);
        });
    }

    // Spoken lines: "Echo" files carry an echo, "UP" ones a raised pitch.
    const std::vector<std::string> up{"pitch", "300", "norm", "-1"};
    // Order matters: the pitch is raised before the echo, so the repeats are of the raised voice,
    // and the level is set last because the steps before it change it.
    const std::vector<std::string> echoUp{"pitch", "300",  "echo", "0.8", "0.7",
                                          "120",   "0.35", "norm", "-1"};
    const std::vector<std::string> echo{"echo", "0.8", "0.7", "140", "0.4", "norm", "-1"};
    const std::vector<Spoken> lines{
        {"res/music/ogg/Ready2.ogg", "Ready?", {"pitch", "200", "norm", "-1"}},
        {"res/music/ogg/Go2.ogg", "Go!", {"pitch", "250", "norm", "-1"}},
        {"res/music/ogg/EN03_Wow Echo UP.ogg", "Wow!", echoUp},
        {"res/music/ogg/EN03_Great Echo UP.ogg", "Great!", echoUp},
        {"res/music/ogg/EN03_Perfect Echo UP.ogg", "Perfect!", echoUp},
        {"res/music/ogg/EN03_Wonderful Echo UP.ogg", "Wonderful!", echoUp},
        {"res/music/ogg/EN05_Notbad UP.ogg", "Not bad!", up},
        {"res/music/ogg/EN05_Welldone UP.ogg", "Well done!", up},
        {"res/music/ogg/EN06_Awesome Echo UP.ogg", "Awesome!", echoUp},
        {"res/music/ogg/EN09_Fever Echo.ogg", "Fever!", echo},
    };
    for (const auto& line : lines) {
        const int s = serial++;
        gen.job(line.file, [&gen, line, s]() {
            Pcm p;
            // If the speech fails the job reports false before prepare is called, so no output is
            // started for that line.
            if (!speak(line.text, "en-us+f3", line.effects, p)) return false;
            normalize(p);
            return encodeOgg(p, kSampleRate, gen.prepare(line.file), s);
        });
    }

    // Music: the map loop is calm and major; the level loop is quicker and bouncier.
    gen.job("res/music/ogg/Frolicpuffin_Ingame3.ogg", [&gen]() {
        // Seven passes over four bars of 2.5 seconds give a loop of 70 seconds.
        Pcm p = musicLoop(96, {3, -2, 0, -4}, {0, 4, 7, 12, 7, 4, 2, -99, 4, 7, 9, 7, 4, 2, 0, -99},
                          7, Wave::Triangle, 2);
        // Both music loops ask for a level of 0.7, while effects and speech take the default.
        normalize(p, 0.7);
        return encodeOgg(p, kSampleRate, gen.prepare("res/music/ogg/Frolicpuffin_Ingame3.ogg"),
                         900);
    });
    gen.job("res/music/ogg/Frolicpuffin_Ingame1.ogg", [&gen]() {
        // Nine passes over eight bars of 1.875 seconds give a loop of 135 seconds.
        Pcm p =
            musicLoop(128, {0, 5, 7, 3, 0, 5, 7, 7},
                      {12, 7, 4, 7, 12, 14, 12, 7, 5, 9, 12, 9, 7, -99, 4, 2}, 9, Wave::Square, 2);
        normalize(p, 0.7);
        return encodeOgg(p, kSampleRate, gen.prepare("res/music/ogg/Frolicpuffin_Ingame1.ogg"),
                         901);
    });
}

}  // namespace assetgen
