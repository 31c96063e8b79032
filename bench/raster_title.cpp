// The software rasteriser filling boxes of a frame like the animated title's: an opaque
// backdrop copied unscaled, a large soft-edged ray texture turning, sprites scaled down, a
// fading tinted label, additive glows. Each case redraws one 436 x 532 box of a 480 x 800
// frame, as the window's changed-box redraw does, on the calling thread alone.
// "per_pixel" is the CPU time per pixel filled, the box's clear included (seconds, printed
// with an SI prefix: 1.5n is 1.5 ns); "pixels" the pixels covered per frame, counted once per
// quad that covers them.
// reference:1 fills every pixel through the general per-pixel loop, for comparison.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/render/SoftwareRaster.h"
#include "engine/render/Texture2D.h"

namespace {

constexpr int kWidth = 480, kHeight = 800;
const gb::PixelBox kBox{22, 0, 458, 532};

gb::Image opaqueBackdrop() {
    gb::Image image(kWidth, kHeight);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            uint8_t* p = image.at(x, y);
            p[0] = uint8_t(90 + y / 8);
            p[1] = uint8_t(160 + x / 8);
            p[2] = 230;
            p[3] = 255;
        }
    return image;
}

// Twelve soft rays from the centre: transparent between them, partly covered at their edges
// and fading outwards.
gb::Image rays() {
    gb::Image image(512, 568);
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            const float dx = x - 256.0f, dy = y - 284.0f;
            const float r = std::sqrt(dx * dx + dy * dy) / 284.0f;
            const float ray = std::cos(std::atan2(dy, dx) * 12.0f);
            const float a = r >= 1 ? 0 : std::max(0.0f, ray) * (1 - r);
            uint8_t* p = image.at(x, y);
            p[0] = 255;
            p[1] = 250;
            p[2] = 200;
            p[3] = uint8_t(std::min(255.0f, a * 400.0f));
        }
    return image;
}

// Opaque discs with anti-aliased rims on a transparent sheet: animals, buttons, letters.
gb::Image discs(int w, int h, int cell) {
    gb::Image image(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float dx = (x % cell) - cell / 2.0f + 0.5f, dy = (y % cell) - cell / 2.0f + 0.5f;
            const float d = std::sqrt(dx * dx + dy * dy) - (cell / 2.0f - 2);
            uint8_t* p = image.at(x, y);
            p[0] = uint8_t(x);
            p[1] = uint8_t(y);
            p[2] = 120;
            p[3] = d <= 0 ? 255 : d < 1 ? uint8_t((1 - d) * 255) : 0;
        }
    return image;
}

struct Quad {
    const gb::Texture2D* texture;
    gb::BlendMode blend;
    float cx, cy, w, h, degrees;  // centre and size in frame pixels, y up
    gb::Color4B tint;
};

void addQuad(gb::SoftwareRaster& raster, const Quad& q) {
    const float c = std::cos(q.degrees * 3.14159265f / 180),
                s = std::sin(q.degrees * 3.14159265f / 180);
    const float corners[4][2] = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
    std::vector<gb::QuadVertex> vertices(4);
    for (int i = 0; i < 4; ++i) {
        const float x = corners[i][0] * q.w, y = corners[i][1] * q.h;
        vertices[i].position = gb::Vec2(q.cx + x * c - y * s, q.cy + x * s + y * c);
        vertices[i].texCoord = gb::Vec2(corners[i][0] + 0.5f, 0.5f - corners[i][1]);
        vertices[i].color = q.tint;
    }
    static const std::vector<int> indices = {3, 0, 1, 1, 2, 3};
    raster.add(q.texture, q.blend, vertices, indices);
}

// Indices into the cases below.
enum Case { Title, OpaqueCopy, Rotated, Scaled, TintedFaded, Additive };

void BM_TitleBox(benchmark::State& state) {
    gb::Texture2D* backdrop = gb::Texture2D::createWithImage(opaqueBackdrop());
    gb::Texture2D* rayTexture = gb::Texture2D::createWithImage(rays());
    gb::Texture2D* sheet = gb::Texture2D::createWithImage(discs(512, 252, 84));
    for (gb::Texture2D* t : {backdrop, rayTexture, sheet}) t->retain();
    const gb::Color4B white(255, 255, 255, 255);
    const Quad background{backdrop, gb::BlendMode::Normal, 240, 400, 480, 800, 0, white};
    const Quad turning{rayTexture, gb::BlendMode::Normal, 240, 560, 450, 450, 40, white};
    const Quad scaled{sheet, gb::BlendMode::Normal, 240, 420, 420, 200, 0, white};
    const Quad faded{sheet, gb::BlendMode::Normal,          240, 300, 512, 252,
                     0,     gb::Color4B(250, 240, 200, 218)};
    const Quad glow{rayTexture, gb::BlendMode::Additive,        240, 350, 400, 400,
                    15,         gb::Color4B(255, 200, 160, 180)};
    const std::vector<Quad> cases[] = {{background, turning, scaled, faded, glow},
                                       {background},
                                       {turning},
                                       {scaled},
                                       {faded},
                                       {glow}};
    const std::vector<Quad>& quads = cases[state.range(0)];
    gb::SoftwareRaster raster;
    raster.setReferenceSpans(state.range(1) != 0);
    raster.start(kWidth, kHeight, gb::Color4F(0, 0, 0, 1));
    uint64_t pixels = 0;
    for (auto _ : state) {
        raster.startPart(kBox, gb::Color4F(0.2f, 0.3f, 0.4f, 1));
        raster.setClip(&kBox);
        for (const Quad& q : quads) addQuad(raster, q);
        raster.fill();
        pixels += raster.filledPixels();
        benchmark::DoNotOptimize(raster.frame().pixels.data());
    }
    state.counters["pixels"] = double(raster.filledPixels());
    state.counters["per_pixel"] = benchmark::Counter(
        double(pixels), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    for (gb::Texture2D* t : {backdrop, rayTexture, sheet}) t->release();
}

BENCHMARK(BM_TitleBox)
    ->ArgNames({"case", "reference"})
    ->ArgsProduct({benchmark::CreateDenseRange(Title, Additive, 1), {0, 1}})
    ->Unit(benchmark::kMicrosecond);

// A map-like frame, a backdrop under 150 sprites of 40 x 40 (a third of them heaped at one
// spot), with one small changed box there (a bobbing arrow's, 56 x 56) redrawn. bands:0 lets the
// raster choose (the calling thread alone for a box this small); bands:1 splits it as finely as a
// whole frame, every band waking a thread and setting up every triangle that reaches the box once
// more. The box's rows from the top: 300..356 is frame y 444..500 up.
void BM_SmallChangedBox(benchmark::State& state) {
    gb::Texture2D* backdrop = gb::Texture2D::createWithImage(opaqueBackdrop());
    gb::Texture2D* sheet = gb::Texture2D::createWithImage(discs(512, 252, 42));
    for (gb::Texture2D* t : {backdrop, sheet}) t->retain();
    const gb::Color4B white(255, 255, 255, 255);
    std::vector<Quad> quads{{backdrop, gb::BlendMode::Normal, 240, 400, 480, 800, 0, white}};
    for (int i = 0; i < 100; ++i)
        quads.push_back({sheet, gb::BlendMode::Normal, float(20 + (i * 37) % 440),
                         float(20 + (i * 53) % 760), 40, 40, 0, white});
    for (int i = 0; i < 50; ++i)  // heaped where the arrow bobs
        quads.push_back({sheet, gb::BlendMode::Normal, float(400 + (i * 7) % 60),
                         float(440 + (i * 11) % 60), 40, 40, 0, white});
    const gb::PixelBox box{400, 300, 456, 356};
    gb::SoftwareRaster raster;
    if (state.range(0) != 0) raster.setBandPixels(1);
    raster.start(kWidth, kHeight, gb::Color4F(0, 0, 0, 1));
    for (auto _ : state) {
        raster.startPart(box, gb::Color4F(0.2f, 0.3f, 0.4f, 1));
        raster.setClip(&box);
        for (const Quad& q : quads) addQuad(raster, q);
        raster.fill();
        benchmark::DoNotOptimize(raster.frame().pixels.data());
    }
    state.counters["bands"] = double(raster.lastBands());
    for (gb::Texture2D* t : {backdrop, sheet}) t->release();
}

// A level-like frame at rest: a backdrop under a board of 120 unscaled 40 x 40 bubbles, with
// the tall narrow boxes a bobbing column of them changes each frame (four of 50 x 312) redrawn.
// Rows here are short, so what each row of an upright quad costs before its pixels counts.
void BM_NarrowBoxes(benchmark::State& state) {
    gb::Texture2D* backdrop = gb::Texture2D::createWithImage(opaqueBackdrop());
    gb::Texture2D* sheet = gb::Texture2D::createWithImage(discs(40, 40, 40));
    for (gb::Texture2D* t : {backdrop, sheet}) t->retain();
    const gb::Color4B white(255, 255, 255, 255);
    std::vector<Quad> quads{{backdrop, gb::BlendMode::Normal, 240, 400, 480, 800, 0, white}};
    for (int row = 0; row < 10; ++row)
        for (int col = 0; col < 12; ++col)
            quads.push_back({sheet, gb::BlendMode::Normal, float(20 + col * 40 + (row % 2) * 20),
                             float(780 - row * 36), 40, 40, 0, white});
    const gb::PixelBox boxes[] = {
        {23, 108, 73, 420}, {95, 79, 145, 391}, {215, 120, 265, 432}, {335, 90, 385, 402}};
    gb::SoftwareRaster raster;
    raster.start(kWidth, kHeight, gb::Color4F(0, 0, 0, 1));
    uint64_t pixels = 0;
    for (auto _ : state) {
        for (const gb::PixelBox& box : boxes) {
            raster.startPart(box, gb::Color4F(0.2f, 0.3f, 0.4f, 1));
            raster.setClip(&box);
            for (const Quad& q : quads) addQuad(raster, q);
            raster.fill();
            pixels += raster.filledPixels();
        }
        benchmark::DoNotOptimize(raster.frame().pixels.data());
    }
    state.counters["per_pixel"] = benchmark::Counter(
        double(pixels), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    for (gb::Texture2D* t : {backdrop, sheet}) t->release();
}

BENCHMARK(BM_NarrowBoxes)->Unit(benchmark::kMicrosecond);

// CPU time of the whole process: the helpers' share counts too.
BENCHMARK(BM_SmallChangedBox)
    ->ArgName("bands")
    ->Arg(0)
    ->Arg(1)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
