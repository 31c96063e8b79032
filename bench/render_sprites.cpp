// One frame of 700 sprites from two sheets plus 60 labels at 480 x 800, drawn by the
// software renderer offscreen, on every core this process may use and on one alone, and by
// the OpenGL ES 2 renderer in a headless EGL context (Mesa's llvmpipe here, which runs its
// own rasteriser threads; each frame waits for the GL to finish). Each
// reports wall time ("Time") beside the CPU time of all the process's threads ("CPU").
// Counters, from the renderer: submissions, quads and texture runs per frame.
#include <benchmark/benchmark.h>

#include <sched.h>

#include <cmath>

#include <GLES2/gl2.h>

#include "backends/gles/EglHeadless.h"
#include "backends/gles/GlesRenderer.h"
#include "backends/sdl/SdlRenderer.h"
#include "engine/director/Director.h"
#include "engine/labels/LabelAtlas.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "engine/sprites/Sprite.h"
#include "engine/sprites/SpriteFrame.h"

namespace {

// A 512 x 512 sheet of 8 x 8 frames of 64 pixels: soft discs, like bubbles.
gb::Texture2D* makeSheet(const char* key, uint8_t tint) {
    gb::Image image(512, 512);
    for (int y = 0; y < 512; ++y)
        for (int x = 0; x < 512; ++x) {
            const float dx = (x % 64) - 31.5f, dy = (y % 64) - 31.5f;
            const float d = std::sqrt(dx * dx + dy * dy);
            uint8_t* p = image.at(x, y);
            p[0] = uint8_t(x / 2);
            p[1] = tint;
            p[2] = uint8_t(y / 2);
            p[3] = d < 30 ? 255 : d < 32 ? uint8_t((32 - d) * 127) : 0;
        }
    return gb::TextureCache::getInstance()->addImage(std::move(image), key);
}

gb::Texture2D* makeDigits() {
    gb::Image image(200, 24);
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 200; ++x) {
            uint8_t* p = image.at(x, y);
            p[0] = p[1] = p[2] = 255;
            p[3] = ((x % 20) > 3 && (x % 20) < 16 && y > 2 && y < 21) ? 255 : 0;
        }
    return gb::TextureCache::getInstance()->addImage(std::move(image), "digits");
}

// Runs one frame per iteration with the given renderer.
void drawFrames(benchmark::State& state, gb::BatchRenderer* renderer) {
    gb::Director* director = gb::Director::getInstance();
    director->setFrameSize(480, 800);
    director->setDesignResolutionSize(480, 800, gb::ResolutionPolicy::FixedWidth);
    director->setRenderer(renderer);

    gb::Texture2D* sheets[2] = {makeSheet("sheetA", 60), makeSheet("sheetB", 200)};
    makeDigits();
    gb::Scene* scene = gb::Scene::create();
    // A board of bubbles from one sheet, then the falling and effect sprites of the
    // other: two runs, as the game groups them.
    for (int i = 0; i < 700; ++i) {
        gb::Texture2D* sheet = sheets[i < 420 ? 0 : 1];
        const int cell = i % 64;
        gb::SpriteFrame* frame = gb::SpriteFrame::create(
            sheet, gb::Rect(float((cell % 8) * 64), float((cell / 8) * 64), 64, 64));
        gb::Sprite* s = gb::Sprite::createWithSpriteFrame(frame);
        s->setPosition(float(24 + (i * 37) % 440), float(40 + (i * 53) % 720));
        s->setScale(0.75f);
        s->setRotation(float(i % 360));
        if (i % 7 == 0) s->setOpacity(160);
        scene->addChild(s);
    }
    for (int i = 0; i < 60; ++i) {
        gb::LabelAtlas* label =
            gb::LabelAtlas::create(std::to_string(100000 + i * 7919), "digits", 20, 24, '0');
        label->setPosition(float(10 + (i % 4) * 118), float(20 + (i / 4) * 50));
        scene->addChild(label);
    }
    director->runWithScene(scene);
    director->mainLoop(1.0f / 60);  // scene switch and texture uploads

    for (auto _ : state) director->mainLoop(1.0f / 60);

    const gb::RenderStats& stats = renderer->lastFrameStats();
    state.counters["submissions"] = stats.submissions;
    state.counters["quads"] = stats.quads;
    state.counters["texture_runs"] = stats.textureRuns;
    director->end();
    director->mainLoop(1.0f / 60);
    director->setRenderer(nullptr);
    gb::TextureCache::destroyInstance();
}

// Restricts the process to its first usable core while it lives: the rasteriser then fills
// in one band, as on a single-core phone.
class OneCore {
  public:
    OneCore() {
        m_ok = sched_getaffinity(0, sizeof m_all, &m_all) == 0;
        if (!m_ok) return;
        cpu_set_t one;
        CPU_ZERO(&one);
        for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu)
            if (CPU_ISSET(cpu, &m_all)) {
                CPU_SET(cpu, &one);
                break;
            }
        m_ok = sched_setaffinity(0, sizeof one, &one) == 0;
    }
    ~OneCore() {
        if (m_ok) sched_setaffinity(0, sizeof m_all, &m_all);
    }
    bool ok() const { return m_ok; }

  private:
    cpu_set_t m_all;
    bool m_ok = false;
};

// The headless path: frames drawn in memory.
void BM_SoftwareRenderer(benchmark::State& state) {
    gb::SoftwareRenderer renderer;
    drawFrames(state, &renderer);
}

void BM_SoftwareRendererOneCore(benchmark::State& state) {
    OneCore pinned;
    if (!pinned.ok()) {
        state.SkipWithError("cannot pin to one core");
        return;
    }
    gb::SoftwareRenderer renderer;
    drawFrames(state, &renderer);
}

// SDL's own software renderer on an ARGB8888 surface, for comparison.
void BM_SdlSoftwareRenderer(benchmark::State& state) {
    auto renderer = gb::sdl::SdlRenderer::createOffscreen(480, 800);
    if (!renderer) {
        state.SkipWithError("no offscreen SDL renderer");
        return;
    }
    drawFrames(state, renderer.get());
}

void BM_GlesRenderer(benchmark::State& state) {
    std::string why;
    auto egl = gb::gles::EglHeadless::open(480, 800, why);
    auto renderer = egl ? gb::gles::GlesRenderer::create() : nullptr;
    if (!renderer) {
        state.SkipWithError(("no OpenGL ES 2 through EGL: " + why).c_str());
        return;
    }
    state.SetLabel(renderer->device());
    renderer->setPresent([] { glFinish(); });
    drawFrames(state, renderer.get());
}

BENCHMARK(BM_SoftwareRenderer)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime();
BENCHMARK(BM_SoftwareRendererOneCore)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime();
BENCHMARK(BM_SdlSoftwareRenderer)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime();

BENCHMARK(BM_GlesRenderer)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

}  // namespace

BENCHMARK_MAIN();
