// The loops the software rasteriser picks per triangle give exactly the pixels of its general
// per-pixel loop: whole frames of random quads, and single spans at the edges of the cases.
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/base/Ref.h"
#include "engine/render/RasterSpans.h"
#include "engine/render/SoftwareRaster.h"
#include "engine/render/Texture2D.h"

namespace {

int randomBelow(int n) {
    return int(lrand48() % n);
}

float randomIn(float low, float high) {
    return low + float(drand48()) * (high - low);
}

// Alphas mostly fully transparent or opaque, as in sprite art, with soft edges between.
uint8_t randomAlpha() {
    const int kind = randomBelow(4);
    return kind == 0 ? 0 : kind == 1 ? 255 : uint8_t(randomBelow(256));
}

gb::Image randomImage(int w, int h, bool opaque) {
    gb::Image image(w, h);
    for (size_t i = 0; i < image.pixels.size(); i += 4) {
        for (int c = 0; c < 3; ++c) image.pixels[i + c] = uint8_t(randomBelow(256));
        image.pixels[i + 3] = opaque ? 255 : randomAlpha();
    }
    return image;
}

gb::Color4B randomTint() {
    switch (randomBelow(4)) {
        case 0:
            return gb::Color4B(255, 255, 255, 255);
        case 1:
            return gb::Color4B(255, 255, 255, uint8_t(randomBelow(256)));  // opacity only
        case 2:
            return gb::Color4B(uint8_t(randomBelow(256)), uint8_t(randomBelow(256)),
                               uint8_t(randomBelow(256)), 255);
        default:
            return gb::Color4B(uint8_t(randomBelow(256)), uint8_t(randomBelow(256)),
                               uint8_t(randomBelow(256)), uint8_t(randomBelow(256)));
    }
}

struct Textures {
    std::vector<gb::Texture2D*> list;
    Textures() {
        const int sizes[][2] = {{1, 1}, {3, 5}, {64, 64}, {512, 8}, {37, 91}, {480, 200}};
        for (const auto& s : sizes)
            for (bool opaque : {false, true}) {
                gb::Texture2D* t = gb::Texture2D::createWithImage(randomImage(s[0], s[1], opaque));
                t->retain();
                list.push_back(t);
            }
    }
    ~Textures() {
        for (gb::Texture2D* t : list) t->release();
    }
};

// A quad in one of the shapes the game draws: unscaled at whole or half pixels, scaled,
// mirrored, turned, partly or wholly off the frame, tiny, or far out of range. Centred in
// `around` (frame pixels, rows down) when one is given.
void addRandomQuad(gb::SoftwareRaster& raster, const gb::Texture2D* texture, int frameW, int frameH,
                   const gb::PixelBox* around = nullptr) {
    const int shape = randomBelow(7);
    const float texW = texture ? float(texture->getImage().width) : 16;
    const float texH = texture ? float(texture->getImage().height) : 16;
    float w = texW, h = texH, degrees = 0;
    float cx = float(randomBelow(frameW + 80) - 40), cy = float(randomBelow(frameH + 80) - 40);
    if (around) {
        cx = float(around->x0 + randomBelow(around->x1 - around->x0));
        cy = float(frameH - around->y0 - randomBelow(around->y1 - around->y0));
    }
    if (shape == 1) cx += 0.5f, cy += 0.5f;
    if (shape == 2) w *= randomIn(0.2f, 3), h *= randomIn(0.2f, 3);
    if (shape == 3) w = -w;  // mirrored
    if (shape == 4) degrees = randomIn(0, 360), w *= randomIn(0.5f, 2), h *= randomIn(0.5f, 2);
    if (shape == 5) w = randomIn(0.1f, 3), h = randomIn(0.1f, 3), cx += randomIn(0, 1);
    if (shape == 6) cx += randomIn(-3e7f, 3e7f), w *= randomIn(1, 1e6f);
    const float c = std::cos(degrees * 3.14159265f / 180),
                s = std::sin(degrees * 3.14159265f / 180);
    // A sheet frame: a sub-rectangle of the texture.
    const float u0 = float(randomBelow(4)) / 8, v0 = float(randomBelow(4)) / 8;
    const float u1 = 1 - float(randomBelow(4)) / 8, v1 = 1 - float(randomBelow(4)) / 8;
    const float corners[4][4] = {
        {-0.5f, -0.5f, u0, v1}, {0.5f, -0.5f, u1, v1}, {0.5f, 0.5f, u1, v0}, {-0.5f, 0.5f, u0, v0}};
    const gb::Color4B tint = randomTint();
    std::vector<gb::QuadVertex> vertices(4);
    for (int i = 0; i < 4; ++i) {
        const float x = corners[i][0] * w, y = corners[i][1] * h;
        vertices[i].position = gb::Vec2(cx + x * c - y * s, cy + x * s + y * c);
        vertices[i].texCoord = gb::Vec2(corners[i][2], corners[i][3]);
        vertices[i].color = tint;
    }
    const gb::BlendMode blend =
        randomBelow(3) == 0 ? gb::BlendMode::Additive : gb::BlendMode::Normal;
    raster.add(texture, blend, vertices, {3, 0, 1, 1, 2, 3});
}

TEST(RasterSpans, RandomQuadFramesMatchTheGeneralLoopByteForByte) {
    srand48(20261224);
    Textures textures;
    for (int frame = 0; frame < 40; ++frame) {
        const int w = 64 + randomBelow(300), h = 64 + randomBelow(300);
        const gb::Color4F clear(randomIn(0, 1), randomIn(0, 1), randomIn(0, 1), randomIn(0, 1));
        // The same quads into both rasters: the draws are made once and replayed.
        const long seed = lrand48();
        gb::SoftwareRaster fast, reference;
        reference.setReferenceSpans(true);
        for (gb::SoftwareRaster* raster : {&fast, &reference}) {
            srand48(seed);
            raster->start(w, h, clear);
            const int quads = 20 + randomBelow(100);  // some frames split into bands
            for (int q = 0; q < quads; ++q) {
                if (randomBelow(10) == 0) {
                    const gb::PixelBox clip{randomBelow(w), randomBelow(h), randomBelow(w + 1),
                                            randomBelow(h + 1)};
                    raster->setClip(randomBelow(2) ? &clip : nullptr);
                }
                const int pick = randomBelow(int(textures.list.size()) + 1);
                const gb::Texture2D* texture =
                    pick == int(textures.list.size()) ? nullptr : textures.list[pick];
                addRandomQuad(*raster, texture, w, h);
            }
            raster->fill();
        }
        ASSERT_EQ(fast.frame().pixels, reference.frame().pixels) << "frame " << frame;
        ASSERT_EQ(fast.filledPixels(), reference.filledPixels());
    }
}

// A small changed box is filled on the calling thread alone, and only the triangles that can
// reach it are kept. Filled on one band or split as finely as a large area, it gets the same
// pixels, and nothing outside it changes. Its solid quads (whose pixels do not depend on
// where a clipped span starts stepping through a texture) are those of the whole frame.
TEST(RasterSpans, ABoxRedrawnOnOneBandOrManyMatchesTheWholeFrame) {
    srand48(424242);
    Textures textures;
    for (int frame = 0; frame < 40; ++frame) {
        const bool solid = frame % 2 == 1;
        const int w = 200 + randomBelow(300), h = 200 + randomBelow(300);
        const gb::Color4F clear(randomIn(0, 1), randomIn(0, 1), randomIn(0, 1), 1);
        const int bw = 1 + randomBelow(120), bh = 1 + randomBelow(120);
        const int bx = randomBelow(w - bw), by = randomBelow(h - bh);
        const gb::PixelBox box{bx, by, bx + bw, by + bh};
        const long seed = lrand48();
        // The frame's draws, made alike for each raster: spread over the frame, some clipped,
        // and enough over the box for it to be worth splitting when asked to.
        auto draw = [&](gb::SoftwareRaster& raster) {
            srand48(seed);
            for (int q = 0; q < 160; ++q) {
                const bool clipped = randomBelow(12) == 0;
                const gb::PixelBox clip{randomBelow(w), randomBelow(h), randomBelow(w + 1),
                                        randomBelow(h + 1)};
                if (clipped) raster.setClip(&clip);
                const int pick = randomBelow(int(textures.list.size()) + 1);
                const gb::Texture2D* texture =
                    solid || pick == int(textures.list.size()) ? nullptr : textures.list[pick];
                addRandomQuad(raster, texture, w, h, q % 3 ? &box : nullptr);
                if (clipped) raster.setClip(nullptr);
            }
            raster.fill();
        };
        gb::SoftwareRaster whole, oneBand, manyBands;
        manyBands.setBandPixels(1);
        whole.start(w, h, clear);
        draw(whole);
        for (gb::SoftwareRaster* part : {&oneBand, &manyBands}) {
            part->start(w, h, gb::Color4F(1, 0, 1, 1));
            part->fill();
            part->startPart(box, clear);
            draw(*part);
        }
        EXPECT_EQ(oneBand.lastBands(), 1u) << "frame " << frame;
        if (std::thread::hardware_concurrency() > 1 && bh > 8) {
            EXPECT_GT(manyBands.lastBands(), 1u) << "frame " << frame;
        }
        ASSERT_EQ(oneBand.frame().pixels, manyBands.frame().pixels) << "frame " << frame;
        ASSERT_EQ(oneBand.filledPixels(), manyBands.filledPixels());
        const uint8_t magenta[4] = {255, 0, 255, 255};
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const bool inside = x >= box.x0 && x < box.x1 && y >= box.y0 && y < box.y1;
                if (inside && !solid) continue;
                const uint8_t* want = inside ? whole.frame().at(x, y) : magenta;
                ASSERT_EQ(0, std::memcmp(oneBand.frame().at(x, y), want, 4))
                    << "frame " << frame << " pixel " << x << "," << y;
            }
    }
}

// Steps at the edges of the special loops: exactly one texel a pixel (where adding 1 stays
// exact and where it starts rounding), no vertical step of either sign, clamped ends,
// values beyond a float's whole numbers, NaN; every blend and tint on random frame pixels.
TEST(RasterSpans, SpansAtTheEdgesOfEachLoopMatchTheGeneralLoop) {
    srand48(7);
    const int texW = 300, texH = 7;
    const gb::Image image = randomImage(texW, texH, false);
    const gb::SpanTexture texture{image.pixels.data(), texW, texH};
    const float starts[] = {0.0f,        0.5f,    -0.25f,     -3.75f,     17.0f,      299.5f,
                            1e-30f,      -1e-30f, 2097151.9f, 4194303.5f, 8388607.5f, 16777215,
                            -8388608.5f, 1e9f,    NAN,        INFINITY,   -250.3f};
    const float steps[] = {1.0f, -1.0f, 0.5f, 0.999999f, 1.0000001f, 2.0f, 0.0f, -0.0f, 1e-8f};
    const float rows[] = {0.0f, -0.0f, 3.5f, -2.0f, 6.99f, 100.0f, NAN};
    const float rowSteps[] = {0.0f, -0.0f, 0.01f, -0.3f};
    int cases = 0;
    for (float u : starts)
        for (float dux : steps)
            for (float v : rows)
                for (float dvx : rowSteps) {
                    const int count = 1 + randomBelow(700);
                    gb::SpanPaint paint{randomTint(), randomBelow(2) ? gb::BlendMode::Additive
                                                                     : gb::BlendMode::Normal};
                    std::vector<uint8_t> fast(size_t(count) * 4), reference;
                    for (uint8_t& b : fast) b = uint8_t(randomBelow(256));
                    reference = fast;
                    const gb::Span span{fast.data(), count, u + randomBelow(3), v, dux, dvx};
                    gb::Span same = span;
                    same.dst = reference.data();
                    gb::spanFillFor(texture, paint, dux, dvx)(span, texture, paint);
                    gb::fillSpanReference(same, texture, paint);
                    ASSERT_EQ(fast, reference) << "u " << span.u << " dux " << dux << " v " << v
                                               << " dvx " << dvx << " count " << count;
                    ++cases;
                }
    EXPECT_GT(cases, 4000);
}

// Rows of one triangle stepped side by side, in lanes of four (SSE2) and of eight (AVX2, where
// the processor has it), give each row the pixels of the general loop: from one row to a full
// set, rows shorter and longer than the stretch of steps found at once, turned and scaled steps
// (and exactly one texel a pixel, exact or rounding), starts beyond the texture and NaN, on
// textures of one texel, of one row and too wide for short rows.
TEST(RasterSpans, RowsSteppedSideBySideMatchTheGeneralLoop) {
    srand48(8128);
    const int sizes[][2] = {{1, 1}, {300, 7}, {7, 300}, {64, 64}, {512, 1}, {1500, 3}};
    struct Steps {
        float dux, dvx;
    };
    // Along a texture row: scaled up, down to half (eight pixels within sixteen texels) and
    // further, mirrored; then turned.
    const Steps steps[] = {{0.8f, 0.0f},   {1.25f, 0.0f},  {2.0f, 0.0f},    {-0.8f, 0.0f},
                           {-2.5f, -0.0f}, {0.866f, 0.5f}, {-0.5f, 0.866f}, {0.01f, -0.9f},
                           {1.0f, 0.0f},   {3.0f, -2.5f}};
    const float oddStarts[] = {NAN, INFINITY, -INFINITY, -1e9f, 1e9f, 4194303.5f};
    int cases = 0;
    for (const auto& size : sizes) {
        const gb::Image image = randomImage(size[0], size[1], randomBelow(4) == 0);
        const gb::SpanTexture texture{image.pixels.data(), size[0], size[1]};
        for (const Steps& step : steps)
            for (gb::SpanLanes lanes : {gb::SpanLanes::Widest, gb::SpanLanes::Sse2})
                for (int rows = 1; rows <= gb::kSpanRows; rows += 1 + randomBelow(3)) {
                    const gb::SpanPaint paint{randomTint(), randomBelow(3) == 0
                                                                ? gb::BlendMode::Additive
                                                                : gb::BlendMode::Normal};
                    std::vector<std::vector<uint8_t>> fast(static_cast<size_t>(rows)), reference;
                    std::vector<gb::Span> spans;
                    for (int j = 0; j < rows; ++j) {
                        const int count =
                            randomBelow(4) == 0 ? 1 + randomBelow(9) : 1 + randomBelow(400);
                        fast[size_t(j)].resize(size_t(count) * 4);
                        for (uint8_t& b : fast[size_t(j)]) b = uint8_t(randomBelow(256));
                        float u = randomIn(-20.0f, float(size[0]) + 20.0f);
                        if (randomBelow(3) == 0) u = std::floor(u) + float(randomBelow(4)) / 4;
                        float v = randomIn(-5.0f, float(size[1]) + 5.0f);
                        if (randomBelow(12) == 0) u = oddStarts[randomBelow(6)];
                        if (randomBelow(12) == 0) v = oddStarts[randomBelow(6)];
                        spans.push_back(
                            gb::Span{fast[size_t(j)].data(), count, u, v, step.dux, step.dvx});
                    }
                    reference = fast;
                    const gb::SpanRowsFill fill =
                        gb::spanRowsFillFor(texture, paint, step.dux, step.dvx, lanes);
                    ASSERT_NE(fill, nullptr);
                    fill(spans.data(), rows, texture, paint);
                    for (int j = 0; j < rows; ++j) {
                        gb::Span same = spans[size_t(j)];
                        same.dst = reference[size_t(j)].data();
                        gb::fillSpanReference(same, texture, paint);
                        ASSERT_EQ(fast[size_t(j)], reference[size_t(j)])
                            << "texture " << size[0] << "x" << size[1] << " dux " << step.dux
                            << " dvx " << step.dvx << " row " << j << " of " << rows << " u "
                            << same.u << " v " << same.v << " count " << same.count
                            << (lanes == gb::SpanLanes::Sse2 ? " (SSE2)" : "");
                    }
                    ++cases;
                }
    }
    EXPECT_GT(cases, 200);
    // Untextured paint, and textures too large for the lanes, go row by row.
    const gb::SpanTexture none{};
    const gb::SpanPaint white{gb::Color4B(255, 255, 255, 255), gb::BlendMode::Normal};
    EXPECT_EQ(gb::spanRowsFillFor(none, white, 0.5f, 0.0f), nullptr);
    const std::vector<uint8_t> wide(size_t(40000) * 4);
    EXPECT_EQ(gb::spanRowsFillFor(gb::SpanTexture{wide.data(), 40000, 1}, white, 0.5f, 0.0f),
              nullptr);
}

// Sprite art: opaque discs with soft rims on a transparent ground, so that rows hold long
// transparent and opaque runs as well as short ones.
gb::Image discImage(int w, int h, int cell) {
    gb::Image image = randomImage(w, h, false);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float dx = (x % cell) - cell / 2.0f + 0.5f, dy = (y % cell) - cell / 2.0f + 0.5f;
            const float d = std::sqrt(dx * dx + dy * dy) - (cell / 2.0f - 2);
            image.at(x, y)[3] = d <= 0 ? 255 : d < 1.5f ? uint8_t((1.5f - d) * 170) : 0;
        }
    return image;
}

// An axis-aligned quad: unscaled at whole, half or odd fractions of pixels, scaled, mirrored
// either way, of a sheet frame or the whole texture, often reaching past the frame's edges.
struct UprightQuad {
    std::vector<gb::QuadVertex> vertices;
    gb::BlendMode blend;
};

UprightQuad uprightQuad(const gb::Texture2D* texture, int frameW, int frameH) {
    const gb::Image& image = texture->getImage();
    const int fx = randomBelow(image.width), fy = randomBelow(image.height);
    const int fw = 1 + randomBelow(image.width - fx), fh = 1 + randomBelow(image.height - fy);
    float w = float(fw), h = float(fh);
    float x = float(randomBelow(frameW + 60) - 30), y = float(randomBelow(frameH + 60) - 30);
    switch (randomBelow(7)) {
        case 1:
            x += 0.5f, y += 0.5f;
            break;
        case 6:  // quarters and eighths: u lands between texel centres and edges
            x += float(1 + randomBelow(7)) / 8, y += float(1 + randomBelow(7)) / 8;
            break;
        case 2:
            x += randomIn(0, 1), y += randomIn(0, 1);
            break;
        case 3:
            w *= randomIn(0.3f, 2.5f), h *= randomIn(0.3f, 2.5f);
            break;
        case 4:
            w = -w;
            break;
        case 5:
            h = -h;
            break;
    }
    const float u0 = float(fx) / image.width, u1 = float(fx + fw) / image.width;
    const float v0 = float(fy) / image.height, v1 = float(fy + fh) / image.height;
    const gb::Color4B tint = randomTint();
    std::vector<gb::QuadVertex> vertices(4);
    const float corners[4][4] = {
        {x, y, u0, v1}, {x + w, y, u1, v1}, {x + w, y + h, u1, v0}, {x, y + h, u0, v0}};
    for (int i = 0; i < 4; ++i) {
        vertices[i].position = gb::Vec2(corners[i][0], corners[i][1]);
        vertices[i].texCoord = gb::Vec2(corners[i][2], corners[i][3]);
        vertices[i].color = tint;
    }
    const gb::BlendMode blend =
        randomBelow(3) == 0 ? gb::BlendMode::Additive : gb::BlendMode::Normal;
    return UprightQuad{vertices, blend};
}

void addUprightQuad(gb::SoftwareRaster& raster, const gb::Texture2D* texture, int frameW,
                    int frameH) {
    const UprightQuad quad = uprightQuad(texture, frameW, frameH);
    raster.add(texture, quad.blend, quad.vertices, {3, 0, 1, 1, 2, 3});
}

// Axis-aligned quads are filled row by row with both triangles at once, through the texture's
// run tables: the frame is the one the two triangles filled one after the other give, and the
// general loop's, for every blend, tint, clip and placement.
TEST(RasterSpans, UprightQuadsFilledAsRectanglesMatchTheirTwoTriangles) {
    srand48(31337);
    std::vector<gb::Texture2D*> textures;
    const int sizes[][3] = {{64, 64, 64}, {512, 256, 84}, {37, 91, 30}, {8, 8, 8}, {300, 40, 40}};
    for (const auto& size : sizes) {
        textures.push_back(gb::Texture2D::createWithImage(discImage(size[0], size[1], size[2])));
        textures.push_back(gb::Texture2D::createWithImage(randomImage(size[0], size[1], true)));
    }
    for (gb::Texture2D* t : textures) t->retain();
    for (int frame = 0; frame < 60; ++frame) {
        const int w = 64 + randomBelow(400), h = 64 + randomBelow(400);
        const gb::Color4F clear(randomIn(0, 1), randomIn(0, 1), randomIn(0, 1), randomIn(0, 1));
        const long seed = lrand48();
        gb::SoftwareRaster rectangles, triangles, reference;
        triangles.setRectangles(false);
        reference.setReferenceSpans(true);
        for (gb::SoftwareRaster* raster : {&rectangles, &triangles, &reference}) {
            srand48(seed);
            raster->start(w, h, clear);
            const int quads = 10 + randomBelow(90);
            for (int q = 0; q < quads; ++q) {
                if (randomBelow(8) == 0) {
                    const gb::PixelBox clip{randomBelow(w), randomBelow(h), randomBelow(w + 1),
                                            randomBelow(h + 1)};
                    raster->setClip(randomBelow(2) ? &clip : nullptr);
                }
                addUprightQuad(*raster, textures[size_t(randomBelow(int(textures.size())))], w, h);
            }
            raster->fill();
        }
        ASSERT_EQ(rectangles.frame().pixels, triangles.frame().pixels) << "frame " << frame;
        ASSERT_EQ(rectangles.frame().pixels, reference.frame().pixels) << "frame " << frame;
        ASSERT_EQ(rectangles.filledPixels(), triangles.filledPixels()) << "frame " << frame;
    }
    for (gb::Texture2D* t : textures) t->release();
}

// A part is cleared before it is drawn unless its first quad paints over all of it: a part
// redrawn over old pixels of another colour is the one a raster that always clears (filling
// quads as triangles) gives, whether the first quad is an opaque backdrop covering the part,
// one falling short of it by a pixel or a half on any side, a tinted, faded, scaled, turned or
// partly clear one, or one drawn after a clip.
TEST(RasterSpans, APartIsClearedUnlessItsFirstQuadPaintsOverAllOfIt) {
    srand48(515);
    const int w = 160, h = 120;
    gb::Texture2D* opaque = gb::Texture2D::createWithImage(randomImage(w, h, true));
    gb::Texture2D* clearInPlaces = gb::Texture2D::createWithImage(randomImage(w, h, false));
    gb::Texture2D* sprite = gb::Texture2D::createWithImage(discImage(64, 64, 32));
    for (gb::Texture2D* t : {opaque, clearInPlaces, sprite}) t->retain();
    const gb::Color4B white(255, 255, 255, 255);
    const gb::PixelBox box{30, 20, 110, 90};  // rows down from the top
    struct Backdrop {
        const char* name;
        gb::Texture2D* texture;
        float x0, y0, x1, y1;  // frame pixels, y up
        gb::Color4B tint;
        float degrees;
        bool clippedFirst;
    };
    const Backdrop cases[] = {
        {"whole frame", opaque, 0, 0, w, h, white, 0, false},
        {"the part exactly", opaque, 30, 30, 110, 100, white, 0, false},
        {"a pixel short on the left", opaque, 31, 30, 110, 100, white, 0, false},
        {"a pixel short on the right", opaque, 30, 30, 109, 100, white, 0, false},
        {"a pixel short at the top", opaque, 30, 30, 110, 99, white, 0, false},
        {"a pixel short at the bottom", opaque, 30, 31, 110, 100, white, 0, false},
        {"half a pixel in", opaque, 30.5f, 30.5f, 109.5f, 99.5f, white, 0, false},
        {"mirrored", opaque, w, 0, 0, h, white, 0, false},
        {"scaled up", opaque, -40, -30, 200, 150, white, 0, false},
        {"tinted", opaque, 0, 0, w, h, gb::Color4B(200, 255, 255, 255), 0, false},
        {"faded", opaque, 0, 0, w, h, gb::Color4B(255, 255, 255, 128), 0, false},
        {"turned", opaque, -40, -40, 200, 160, white, 10, false},
        {"clear in places", clearInPlaces, 0, 0, w, h, white, 0, false},
        {"after a clip", opaque, 0, 0, w, h, white, 0, true},
    };
    for (const Backdrop& c : cases) {
        auto draw = [&](gb::SoftwareRaster& raster) {
            const gb::PixelBox clip{40, 0, w, h};
            if (c.clippedFirst) raster.setClip(&clip);
            const float cx = (c.x0 + c.x1) / 2, cy = (c.y0 + c.y1) / 2;
            const float cosine = std::cos(c.degrees * 3.14159265f / 180),
                        sine = std::sin(c.degrees * 3.14159265f / 180);
            const float corners[4][4] = {
                {c.x0, c.y0, 0, 1}, {c.x1, c.y0, 1, 1}, {c.x1, c.y1, 1, 0}, {c.x0, c.y1, 0, 0}};
            std::vector<gb::QuadVertex> vertices(4);
            for (int i = 0; i < 4; ++i) {
                const float dx = corners[i][0] - cx, dy = corners[i][1] - cy;
                vertices[i].position =
                    gb::Vec2(cx + dx * cosine - dy * sine, cy + dx * sine + dy * cosine);
                vertices[i].texCoord = gb::Vec2(corners[i][2], corners[i][3]);
                vertices[i].color = c.tint;
            }
            raster.add(c.texture, gb::BlendMode::Normal, vertices, {3, 0, 1, 1, 2, 3});
            if (c.clippedFirst) raster.setClip(nullptr);
            std::vector<gb::QuadVertex> spriteCorners(4);
            const float sx[4] = {50, 114, 114, 50}, sy[4] = {40, 40, 104, 104};
            for (int i = 0; i < 4; ++i) {
                spriteCorners[i].position = gb::Vec2(sx[i], sy[i]);
                spriteCorners[i].texCoord = gb::Vec2(i == 1 || i == 2 ? 1 : 0, i < 2 ? 1 : 0);
                spriteCorners[i].color = white;
            }
            raster.add(sprite, gb::BlendMode::Normal, spriteCorners, {3, 0, 1, 1, 2, 3});
            raster.fill();
        };
        gb::SoftwareRaster skipping, clearing;
        clearing.setRectangles(false);
        for (gb::SoftwareRaster* part : {&skipping, &clearing}) {
            part->start(w, h, gb::Color4F(1, 0, 1, 1));
            part->fill();
            part->startPart(box, gb::Color4F(0.1f, 0.7f, 0.3f, 1));
            part->setClip(&box);
            draw(*part);
        }
        ASSERT_EQ(skipping.frame().pixels, clearing.frame().pixels) << c.name;
    }
    for (gb::Texture2D* t : {opaque, clearInPlaces, sprite}) t->release();
}

// A quad that drifted is drawn alike when the raster says so: filled over the same backdrop,
// the frame is the same byte for byte. Most drifts too small to matter are found alike.
TEST(RasterSpans, QuadsSaidToDrawAlikeFillTheSamePixels) {
    srand48(2027);
    std::vector<gb::Texture2D*> textures = {
        gb::Texture2D::createWithImage(discImage(64, 64, 64)),
        gb::Texture2D::createWithImage(discImage(512, 200, 50)),
        gb::Texture2D::createWithImage(randomImage(37, 91, true))};
    for (gb::Texture2D* t : textures) t->retain();
    const int w = 240, h = 200;
    gb::Texture2D* backdrop = gb::Texture2D::createWithImage(randomImage(w, h, true));
    textures.push_back(backdrop);
    backdrop->retain();
    std::vector<gb::QuadVertex> behind(4);
    const float corners[4][4] = {{0, 0, 0, 1}, {w, 0, 1, 1}, {w, h, 1, 0}, {0, h, 0, 0}};
    for (int i = 0; i < 4; ++i) {
        behind[i].position = gb::Vec2(corners[i][0], corners[i][1]);
        behind[i].texCoord = gb::Vec2(corners[i][2], corners[i][3]);
        behind[i].color = gb::Color4B(255, 255, 255, 255);
    }
    int alike = 0, tiny = 0;
    for (int trial = 0; trial < 3000; ++trial) {
        const gb::Texture2D* texture = textures[size_t(randomBelow(int(textures.size()) - 1))];
        UprightQuad was = uprightQuad(texture, w, h);
        if (randomBelow(3) == 0) {                             // texels not at the pixels' centres
            const float part = float(1 + randomBelow(7)) / 8;  // whole binary fractions
            const gb::Vec2 shift(part / float(texture->getPixelsWide()),
                                 part / float(texture->getPixelsHigh()));
            for (gb::QuadVertex& v : was.vertices) v.texCoord = v.texCoord + shift;
        }
        UprightQuad now = was;
        const bool small = randomBelow(2) == 0;
        const float reach = randomBelow(2) ? 0.002f : 0.4f;
        auto drift = [&] {
            if (!small) return float(randomBelow(3) - 1);
            return randomBelow(3) ? randomIn(-reach, reach) : float(randomBelow(7) - 3) / 8;
        };
        const float dx = drift(), dy = drift();
        for (gb::QuadVertex& v : now.vertices) v.position = v.position + gb::Vec2(dx, dy);
        const gb::PixelBox clip{randomBelow(w), randomBelow(h), randomBelow(w + 1),
                                randomBelow(h + 1)};
        const bool clipped = randomBelow(4) == 0;
        gb::SoftwareRaster raster[2];
        const UprightQuad* quads[2] = {&was, &now};
        for (int k = 0; k < 2; ++k) {
            raster[k].start(w, h, gb::Color4F(0, 0, 0, 1));
            raster[k].add(backdrop, gb::BlendMode::Normal, behind, {3, 0, 1, 1, 2, 3});
            raster[k].setClip(clipped ? &clip : nullptr);
            raster[k].add(texture, quads[k]->blend, quads[k]->vertices, {3, 0, 1, 1, 2, 3});
            raster[k].fill();
        }
        const bool said = raster[0].drawsAlike(texture, was.blend, clipped ? &clip : nullptr,
                                               now.vertices.data(), was.vertices.data());
        if (said) {
            ++alike;
            ASSERT_EQ(raster[0].frame().pixels, raster[1].frame().pixels) << "trial " << trial;
        }
        tiny += small;
    }
    EXPECT_GT(alike, tiny / 4) << "most tiny drifts change nothing";
    // An unscaled sprite whose texels sit half a texel off the pixels: an eighth of a pixel
    // keeps its columns but moves every pixel onto the next texel.
    gb::QuadVertex still[4], moved[4];
    const float at[4][2] = {{20, 20}, {52, 20}, {52, 52}, {20, 52}};
    const float uv[4][2] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    for (int i = 0; i < 4; ++i) {
        still[i].position = gb::Vec2(at[i][0], at[i][1]);
        still[i].texCoord = gb::Vec2(uv[i][0] * 0.5f + 0.5f / 64, uv[i][1] * 0.5f);
        still[i].color = gb::Color4B(255, 255, 255, 255);
        moved[i] = still[i];
        moved[i].position.x += 0.125f;
    }
    gb::SoftwareRaster raster;
    raster.start(w, h, gb::Color4F(0, 0, 0, 1));
    EXPECT_FALSE(raster.drawsAlike(textures[0], gb::BlendMode::Normal, nullptr, moved, still));
    // Texels at the pixels' centres and a drift of a thousandth: the same texels all along.
    for (int i = 0; i < 4; ++i) {
        still[i].texCoord.x -= 0.5f / 64;
        moved[i] = still[i];
        moved[i].position = moved[i].position + gb::Vec2(0.001f, -0.001f);
    }
    EXPECT_TRUE(raster.drawsAlike(textures[0], gb::BlendMode::Normal, nullptr, moved, still));
    // One row, half a texel off: from x 20.3 to 19.9 its columns and its diagonal's column
    // stay, but its first pixel samples the next texel.
    const float row[4][2] = {{20.3f, 20}, {52.3f, 20}, {52.3f, 21}, {20.3f, 21}};
    for (int i = 0; i < 4; ++i) {
        still[i].position = gb::Vec2(row[i][0], row[i][1]);
        still[i].texCoord = gb::Vec2(uv[i][0] * 0.5f + 0.5f / 64, uv[i][1] / 64);
        moved[i] = still[i];
        moved[i].position.x -= 0.4f;
    }
    EXPECT_FALSE(raster.drawsAlike(textures[0], gb::BlendMode::Normal, nullptr, moved, still));
    for (gb::Texture2D* t : textures) t->release();
}

}  // namespace
