// Costs of our data paths: reading a HUD-sized layout, a particle system's
// frame with a full cap, and sampling the bones of a movement.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "engine/animation/ArmatureAnimation.h"
#include "engine/ui/LayoutData.h"
#include "engine/particles/ParticleEmitter.h"

namespace {

// Returns a layout text with the given number of buttons, each holding one label, so 60 widgets
// make 120 nodes under the root panel. The comma goes before each button but the first, because
// JSON allows none after the last.
std::string hudLayout(int widgets) {
    std::string children;
    for (int i = 0; i < widgets; ++i) {
        if (i) children += ",";
        children += R"({"type": "Button", "name": "Button_)" + std::to_string(i) +
                    R"(", "x": 10, "y": 20, "normal": "b.png", "imageSource": "frame",
                    "children": [{"type": "LabelBMFont", "text": "600", "fntFile": "f.fnt"}]})";
    }
    return R"({"root": {"type": "Panel", "width": 480, "height": 800, "children": [)" + children +
           "]}}";
}

// The text is built once, outside the timed loop. Each pass gets a new layout and error string, so
// no parse starts from the results of the one before.
void BM_ParseLayout(benchmark::State& state) {
    std::string text = hudLayout(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        gb::LayoutData layout;
        std::string error;
        benchmark::DoNotOptimize(gb::parseLayout(text, layout, error));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ParseLayout)->Arg(60);

void BM_ParticleFrame(benchmark::State& state) {
    srand48(3);
    gb::ParticleData data;
    data.texture = "p.png";
    data.maxParticles = static_cast<int>(state.range(0));
    data.life = 1.0f;
    data.lifeVariance = 0.5f;
    // At 1/60 s a frame this asks for about 167 particles a frame, enough to reach a cap of 1000
    // in about six frames.
    data.emissionRate = 10000;
    data.speed = 100;
    data.angleVariance = 180;
    data.gravityY = -100;
    gb::ParticleEmitter emitter(data);
    // One simulated second runs untimed, so the measured frames do not include the initial
    // filling.
    for (int i = 0; i < 60; ++i) emitter.update(1.0f / 60);
    for (auto _ : state) emitter.update(1.0f / 60);
}
BENCHMARK(BM_ParticleFrame)->Arg(200)->Arg(1000);

// Builds one looping movement in which each of 20 bones has keys at frames 0, 10, 20 and 30. The
// bone names in the two lists must match.
void BM_SampleBones(benchmark::State& state) {
    std::string bones, frames;
    for (int i = 0; i < 20; ++i) {
        std::string name = "b" + std::to_string(i);
        bones += (i ? "," : "") + std::string(R"({"name": ")") + name + "\"}";
        frames +=
            (i ? "," : "") + std::string("\"") + name +
            R"(": [{"frame": 0}, {"frame": 10, "x": 5}, {"frame": 20, "rotation": 90}, {"frame": 30}])";
    }
    std::string json = R"({"armatures": [{"name": "a", "bones": [)" + bones +
                       R"(], "movements": [{"name": "m", "frames": 30, "loop": true, "bones": {)" +
                       frames + "}}]}]}";
    gb::ArmatureFileData file;
    std::string error;
    gb::parseArmatureFile(json, file, error);
    gb::ArmatureAnimation animation(nullptr, file.armatures.at(0));
    animation.play("m");
    for (auto _ : state) {
        animation.update(1.0f / 60);
        // The bound must equal the number of bones generated above.
        for (size_t i = 0; i < 20; ++i) benchmark::DoNotOptimize(animation.sampleBone(i));
    }
}
BENCHMARK(BM_SampleBones);

}  // namespace

BENCHMARK_MAIN();
