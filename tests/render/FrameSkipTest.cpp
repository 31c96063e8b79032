// Window renderers skip a frame that would draw exactly what the last drawn one did, and
// redraw only the changed boxes on a device that keeps its picture.
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "backends/sdl/SdlRenderer.h"
#include "engine/base/Ref.h"
#include "engine/render/BatchRenderer.h"
#include "engine/render/FrameRecord.h"
#include "engine/render/SoftwareRaster.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/Texture2D.h"

namespace {

// Counts what reaches the device; keeps its picture (takes parts) when asked to.
class CountingDevice : public gb::BatchRenderer {
  public:
    explicit CountingDevice(bool keepsPicture = false) : m_keepsPicture(keepsPicture) {
        setSkipUnchangedFrames(true);
    }
    int starts = 0, finishes = 0, submissions = 0, partFrames = 0;
    std::vector<gb::PixelBox> parts;
    bool wanted = true;

  protected:
    void startTarget(int, int, const gb::Color4F&) override { ++starts; }
    bool startTargetPart(int, int, const gb::Color4F&, const gb::PixelBox& part) override {
        if (!m_keepsPicture) return false;
        parts.push_back(part);
        return true;
    }
    void submit(const gb::Texture2D*, gb::BlendMode, const std::vector<gb::QuadVertex>&,
                const std::vector<int>&) override {
        ++submissions;
    }
    void finishTarget() override { ++finishes; }
    void finishParts() override { ++partFrames; }
    bool frameWanted() const override { return wanted; }

  private:
    bool m_keepsPicture;
};

// Owns a few small textures for the length of a test.
struct Textures {
    std::vector<gb::Texture2D*> made;
    gb::Texture2D* make(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255, int w = 8, int h = 8) {
        gb::Image image(w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                uint8_t* p = image.at(x, y);
                p[0] = uint8_t(r + x * 7), p[1] = uint8_t(g + y * 5), p[2] = b, p[3] = a;
            }
        gb::Texture2D* t = gb::Texture2D::createWithImage(std::move(image));
        t->retain();
        made.push_back(t);
        return t;
    }
    ~Textures() {
        for (gb::Texture2D* t : made) t->release();
        gb::AutoreleasePool::getInstance().drain();
    }
};

void quad(gb::Renderer& r, const gb::Texture2D* texture, float x, float y, float w, float h,
          gb::Color4B colour = gb::Color4B(255, 255, 255, 255), float turn = 0) {
    gb::QuadVertex q[4];
    const float cx = x + w / 2, cy = y + h / 2, c = std::cos(turn), s = std::sin(turn);
    const float corners[4][2] = {
        {-w / 2, -h / 2}, {w / 2, -h / 2}, {w / 2, h / 2}, {-w / 2, h / 2}};
    const float uv[4][2] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    for (int i = 0; i < 4; ++i) {
        q[i].position = gb::Vec2(cx + corners[i][0] * c - corners[i][1] * s,
                                 cy + corners[i][0] * s + corners[i][1] * c);
        q[i].texCoord = gb::Vec2(uv[i][0], uv[i][1]);
        q[i].color = colour;
    }
    r.drawQuad(texture, q, gb::BlendMode::Normal);
}

// The corners of an upright quad moved `step` times by (dx, dy), in the batcher's order.
template <typename Move>
std::vector<gb::QuadVertex> cornersOf(const Move& m, float step) {
    const float x = m.x + m.dx * step, y = m.y + m.dy * step;
    std::vector<gb::QuadVertex> v(4);
    const float at[4][2] = {{x, y}, {x + m.w, y}, {x + m.w, y + m.h}, {x, y + m.h}};
    for (int i = 0; i < 4; ++i) {
        v[size_t(i)].position = gb::Vec2(at[i][0], at[i][1]);
        v[size_t(i)].color = gb::Color4B(255, 255, 255, 255);
    }
    return v;
}

// What a test frame holds; each case changes one thing of the first.
struct Scene {
    int width = 120, height = 100;
    gb::Color4F clear{0, 0, 0, 1};
    const gb::Texture2D* sprite = nullptr;
    float spriteX = 10;
    gb::Color4B tint{255, 255, 255, 255};
    gb::Rect clip{60, 0, 50, 80};
    float clippedX = 70;
};

void draw(gb::Renderer& r, const Scene& s) {
    r.beginFrame(s.width, s.height, s.clear);
    quad(r, s.sprite, s.spriteX, 20, 30, 30, s.tint);
    quad(r, nullptr, 5, 70, 20, 10, gb::Color4B(0, 200, 0, 255));
    r.pushClipRect(s.clip);
    quad(r, s.sprite, s.clippedX, 10, 30, 60);
    r.popClipRect();
    r.endFrame();
}

TEST(FrameSkip, OnlyAFrameThatDiffersFromTheLastDrawnReachesTheDevice) {
    Textures textures;
    gb::Texture2D* sprite = textures.make(200, 10, 10);
    gb::Texture2D* samePixels = textures.make(200, 10, 10);
    Scene base;
    base.sprite = sprite;
    struct Case {
        const char* what;
        std::function<void(Scene&)> change;
        bool drawn;
    };
    const Case cases[] = {
        {"the same frame again", [](Scene&) {}, false},
        {"a quad moved by a fraction of a pixel", [](Scene& s) { s.spriteX += 0.25f; }, true},
        {"another texture with the same pixels", [&](Scene& s) { s.sprite = samePixels; }, true},
        {"a changed tint", [](Scene& s) { s.tint.a = 128; }, true},
        {"a changed clip", [](Scene& s) { s.clip.size.width -= 1; }, true},
        {"a quad moved inside its clip", [](Scene& s) { s.clippedX += 1; }, true},
        {"another clear colour", [](Scene& s) { s.clear.g = 0.5f; }, true},
        {"another frame size (a resized window)", [](Scene& s) { s.height = 101; }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CountingDevice device;
        draw(device, base);
        ASSERT_TRUE(device.lastFrameDrawn());
        Scene next = base;
        c.change(next);
        draw(device, next);
        EXPECT_EQ(device.lastFrameDrawn(), c.drawn);
        EXPECT_EQ(device.finishes, c.drawn ? 2 : 1);
        EXPECT_EQ(device.starts, c.drawn ? 2 : 1);
        EXPECT_EQ(device.submissions, c.drawn ? 6 : 3);
        // The batch counts are the frame's either way (the dump shows them).
        EXPECT_EQ(device.lastFrameStats().quads, 3);
    }
}

// A label that changes its text frees its texture and makes another, often at the same
// address: the serial tells them apart.
TEST(FrameSkip, ATextureMadeWhereAFreedOneLivedIsAChange) {
    CountingDevice device;
    Scene scene;
    const gb::Texture2D* first = nullptr;
    {
        Textures textures;
        scene.sprite = first = textures.make(10, 20, 30);
        draw(device, scene);
    }
    Textures textures;
    scene.sprite = textures.make(200, 100, 0);
    draw(device, scene);
    EXPECT_TRUE(device.lastFrameDrawn())
        << (scene.sprite == first ? "same address" : "new address");
}

TEST(FrameSkip, LostPicturesAndUnshownFramesAreHandled) {
    Textures textures;
    Scene base;
    base.sprite = textures.make(1, 2, 3);
    CountingDevice device;
    draw(device, base);
    device.redrawNextFrame();  // exposed: the window's picture is gone
    draw(device, base);
    EXPECT_TRUE(device.lastFrameDrawn());
    draw(device, base);
    EXPECT_FALSE(device.lastFrameDrawn());

    // A catch-up frame that will not be shown is not drawn, and what frames compare with
    // stays the last one shown: the moved quad is drawn when it is shown.
    Scene moved = base;
    moved.spriteX += 5;
    device.wanted = false;
    draw(device, moved);
    EXPECT_FALSE(device.lastFrameDrawn());
    device.wanted = true;
    draw(device, moved);
    EXPECT_TRUE(device.lastFrameDrawn());
    EXPECT_EQ(device.finishes, 3);
}

TEST(FrameSkip, ADeviceThatKeepsItsPictureRedrawsOnlyTheChangedBoxes) {
    Textures textures;
    Scene base;
    base.sprite = textures.make(9, 9, 9);
    CountingDevice device(true);
    draw(device, base);
    EXPECT_TRUE(device.parts.empty()) << "the first frame is drawn whole";
    Scene moved = base;
    moved.spriteX = 12;  // the sprite at (10..40, 20..50) moves right by 2
    draw(device, moved);
    ASSERT_EQ(device.parts.size(), 1u);
    const gb::PixelBox part = device.parts[0];
    // Rows from the top: y 20..50 up is rows 50..80 down; one spare pixel all round.
    EXPECT_LE(part.x0, 10);
    EXPECT_GE(part.x1, 42);
    EXPECT_LE(part.y0, 50);
    EXPECT_GE(part.y1, 80);
    EXPECT_LE(part.x1, 44) << "the clipped quad to the right did not change";
    EXPECT_EQ(device.starts, 1);
    EXPECT_EQ(device.partFrames, 1);
    // Two changes apart: two parts, each finished, and the frame's parts shown once.
    device.parts.clear();
    Scene both = moved;
    both.spriteX = 10;
    both.clippedX = 72;
    const int finishes = device.finishes;
    draw(device, both);
    ASSERT_EQ(device.parts.size(), 2u);
    EXPECT_EQ(device.finishes, finishes + 2);
    EXPECT_EQ(device.partFrames, 2);
    // A different make-up (one solid quad instead of the sprites) is redrawn where either
    // frame has quads; another size is drawn whole.
    device.parts.clear();
    device.beginFrame(120, 100, base.clear);
    quad(device, nullptr, 1, 1, 2, 2);
    device.endFrame();
    EXPECT_FALSE(device.parts.empty());
    EXPECT_EQ(device.starts, 1);
    device.parts.clear();
    device.beginFrame(121, 100, base.clear);
    quad(device, nullptr, 1, 1, 2, 2);
    device.endFrame();
    EXPECT_TRUE(device.parts.empty());
    EXPECT_EQ(device.starts, 2);
}

// A frame whose changes put no pixel on the target (a quad moving about outside the frame)
// reaches no hook, whether or not the device keeps its picture; the next change onscreen is
// redrawn where it is, and the frame left undrawn is the one it is compared with.
TEST(FrameSkip, ChangesOutsideTheFrameDrawNothing) {
    Textures textures;
    const gb::Texture2D* sprite = textures.make(9, 9, 9);
    for (bool keepsPicture : {true, false}) {
        SCOPED_TRACE(keepsPicture ? "keeps its picture" : "draws whole frames");
        CountingDevice device(keepsPicture);
        auto frame = [&](float outsideX, float spriteX) {
            device.beginFrame(120, 100, gb::Color4F(0, 0, 0, 1));
            quad(device, sprite, spriteX, 20, 30, 30);
            quad(device, sprite, outsideX, 40, 20, 20);
            device.endFrame();
        };
        frame(-60, 10);
        const int starts = device.starts, finishes = device.finishes;
        for (float x : {-50.0f, 130.0f, 300.0f}) {
            frame(x, 10);
            EXPECT_FALSE(device.lastFrameDrawn()) << x;
        }
        EXPECT_EQ(device.starts, starts);
        EXPECT_EQ(device.finishes, finishes);
        EXPECT_TRUE(device.parts.empty());
        frame(300, 12);
        EXPECT_TRUE(device.lastFrameDrawn());
        if (!keepsPicture) continue;
        ASSERT_EQ(device.parts.size(), 1u);
        EXPECT_LE(device.parts[0].x1, 44) << "only around the sprite that moved";
    }
}

// Where things change apart, the parts stay near what changed instead of becoming one box
// around all of it: sparks scattered over a frame, a sprite sliding over a still one, two
// changes at opposite corners, a tall thin one crossing a big one. Every changed quad, where
// it was and where it is, lies inside the parts, each of its rows inside one part (a span cut
// on the left by a part's edge would start its texel steps elsewhere than the whole frame's
// does), the parts never overlap, and they number at most FrameRecord::kMaxParts.
TEST(FrameSkip, ChangesApartKeepPartsOfTheirOwn) {
    struct Move {
        float x, y, w, h, dx, dy;
    };
    struct Case {
        const char* name;
        std::vector<Move> moves;
        long long mostPixels;  // the parts together
    };
    std::vector<Move> sparks;
    for (int i = 0; i < 40; ++i)
        sparks.push_back(Move{float(20 + (i * 97) % 440), float(30 + (i * 61) % 720), 5, 5, 1, 0});
    const Case cases[] = {
        // 40 boxes of 7x8 pixels or so; one box round them all would be 440x720.
        {"sparks", sparks, 40 * 1000},
        {"slide", {{100, 100, 60, 60, 3, 0}, {300, 500, 20, 200, 0, 2}}, 63 * 64 + 22 * 204 + 2000},
        {"corners", {{0, 0, 40, 40, 1, 1}, {430, 750, 40, 40, -1, -1}}, 2 * 43 * 43 + 500},
        {"crossing", {{100, 300, 120, 120, 1, 0}, {150, 100, 8, 500, 0, 1}}, 123 * 122 + 11 * 503},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gb::FrameRecord was, now;
        std::vector<int> indices{3, 0, 1, 1, 2, 3};
        auto record = [&](gb::FrameRecord& frame, float step) {
            frame.begin(480, 800, gb::Color4F(0, 0, 0, 1));
            // A still backdrop under everything, and a still sprite that changes nowhere.
            for (const Move& m :
                 std::vector<Move>{{0, 0, 480, 800, 0, 0}, {200, 300, 50, 50, 0, 0}})
                frame.add(nullptr, gb::BlendMode::Normal, cornersOf(m, 0), indices);
            for (const Move& m : c.moves)
                frame.add(nullptr, gb::BlendMode::Normal, cornersOf(m, step), indices);
        };
        record(was, 0);
        record(now, 1);
        std::vector<gb::PixelBox> parts;
        ASSERT_TRUE(now.changedParts(was, parts));
        EXPECT_LE(parts.size(), gb::FrameRecord::kMaxParts);
        long long pixels = 0;
        for (size_t a = 0; a < parts.size(); ++a) {
            pixels += (long long)(parts[a].x1 - parts[a].x0) * (parts[a].y1 - parts[a].y0);
            for (size_t b = a + 1; b < parts.size(); ++b)
                EXPECT_TRUE(parts[a].intersect(parts[b]).empty()) << a << " and " << b;
        }
        EXPECT_LE(pixels, c.mostPixels);
        // Every pixel a changed quad covers, before or after, is in a part.
        for (const Move& m : c.moves)
            for (float step : {0.0f, 1.0f}) {
                const gb::PixelBox box = gb::PixelBox::covering(
                    gb::Rect(m.x + m.dx * step, m.y + m.dy * step, m.w, m.h), 800);
                for (int y = box.y0; y < box.y1; ++y) {
                    auto row = std::find_if(parts.begin(), parts.end(), [&](const gb::PixelBox& p) {
                        return box.x0 >= p.x0 && box.x0 < p.x1 && y >= p.y0 && y < p.y1;
                    });
                    ASSERT_TRUE(row != parts.end() && row->x0 <= box.x0 && row->x1 >= box.x1)
                        << "row " << y << " of the quad at " << m.x << "," << m.y;
                }
            }
    }
}

// A box redrawn under an upright, untinted quad of a texture opaque all over that covers all of
// it (a screen's own backdrop over the scene's) fills nothing drawn before that quad: the
// frame is the one drawn without what lies below, and the box equals the frame drawn whole.
// A quad that lets anything through, or misses a row of the box, hides nothing.
TEST(FrameSkip, WhatAnOpaqueBackdropCoversIsNotFilledInARedrawnBox) {
    struct Move {
        float x, y, w, h, dx, dy;
    };
    Textures textures;
    gb::Texture2D* below = textures.make(200, 10, 10, 255, 16, 16);
    gb::Texture2D* opaque = textures.make(10, 200, 10, 255, 8, 8);
    gb::Texture2D* seeThrough = textures.make(10, 10, 200, 254, 8, 8);
    const gb::Color4B white(255, 255, 255, 255);
    const gb::PixelBox part{30, 20, 70, 60};  // rows from the top; y up is 40..80
    struct Case {
        const char* name;
        const gb::Texture2D* backdrop;
        gb::Color4B tint;
        float top;  // of the backdrop, y up; 80 reaches the part's top row
        bool clipped;
        bool hides;
    };
    const Case cases[] = {
        {"opaque", opaque, white, 85, false, true},
        {"see-through texels", seeThrough, white, 85, false, false},
        {"faded", opaque, gb::Color4B(255, 255, 255, 254), 85, false, false},
        {"tinted", opaque, gb::Color4B(254, 255, 255, 255), 85, false, false},
        {"a row short", opaque, white, 79, false, false},
        {"clipped inside the box", opaque, white, 85, true, false},
    };
    const std::vector<int> indices{3, 0, 1, 1, 2, 3};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto add = [&](gb::SoftwareRaster& r, const gb::Texture2D* t, float x, float y, float w,
                       float h, gb::Color4B tint) {
            const Move m{x, y, w, h, 0, 0};
            std::vector<gb::QuadVertex> v = cornersOf(m, 0);
            const float uv[4][2] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
            for (int i = 0; i < 4; ++i) {
                v[size_t(i)].texCoord = gb::Vec2(uv[i][0], uv[i][1]);
                v[size_t(i)].color = tint;
            }
            r.add(t, gb::BlendMode::Normal, v, indices);
        };
        auto draw = [&](gb::SoftwareRaster& r, bool withBelow) {
            if (withBelow) add(r, below, 3.5f, 2.25f, 113.3f, 91.7f, white);  // scaled, stepped
            const gb::PixelBox inside{31, 21, 69, 59};
            r.setClip(c.clipped ? &inside : nullptr);
            add(r, c.backdrop, 10, 10, 100, c.top - 10, c.tint);
            r.setClip(nullptr);
            add(r, seeThrough, 40, 45, 20, 20, white);
        };
        gb::SoftwareRaster whole, redrawn, without;
        for (gb::SoftwareRaster* r : {&whole, &redrawn, &without})
            r->start(120, 100, gb::Color4F(0.2f, 0.1f, 0.3f, 1));
        draw(whole, true);
        whole.fill();
        // The box redrawn over a frame that held something else there.
        add(redrawn, seeThrough, 0, 0, 120, 100, white);
        redrawn.fill();
        redrawn.startPart(part, gb::Color4F(0.2f, 0.1f, 0.3f, 1));
        draw(redrawn, true);
        redrawn.fill();
        const uint64_t filledWithBelow = redrawn.filledPixels();
        for (int y = part.y0; y < part.y1; ++y)
            ASSERT_EQ(0, std::memcmp(redrawn.frame().at(part.x0, y), whole.frame().at(part.x0, y),
                                     size_t(part.x1 - part.x0) * 4))
                << "row " << y;
        without.startPart(part, gb::Color4F(0.2f, 0.1f, 0.3f, 1));
        draw(without, false);
        without.fill();
        EXPECT_EQ(filledWithBelow == without.filledPixels(), c.hides);
        if (!c.hides) continue;
        for (int y = part.y0; y < part.y1; ++y)
            ASSERT_EQ(0, std::memcmp(without.frame().at(part.x0, y), redrawn.frame().at(part.x0, y),
                                     size_t(part.x1 - part.x0) * 4));
    }
}

// The window surface path against a fresh whole-frame software draw, pixel for pixel,
// over frames where parts move, turn, fade and change texture.
TEST(FrameSkip, PartlyRedrawnWindowFramesEqualWholeOnes) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_Window* window = SDL_CreateWindow("t", 0, 0, 120, 100, 0);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    {
        auto drawn =
            gb::sdl::SdlRenderer::createForWindow(window, gb::sdl::WindowDrawing::SoftwareSurface);
        ASSERT_TRUE(drawn);
        EXPECT_EQ(drawn->drawing(), gb::sdl::WindowDrawing::SoftwareSurface);
        Textures textures;
        gb::Texture2D* a = textures.make(250, 40, 90, 200, 16, 12);
        gb::Texture2D* b = textures.make(20, 140, 240, 255, 10, 10);
        int drawnFrames = 0;
        for (int frame = 0; frame < 40; ++frame) {
            SCOPED_TRACE(frame);
            auto scene = [&](gb::Renderer& r) {
                r.beginFrame(120, 100, gb::Color4F(0.1f, 0.2f, 0.3f, 1));
                quad(r, b, 0, 0, 120, 100, gb::Color4B(255, 255, 255, 220));  // lets the clear show
                quad(r, a, 10 + (frame / 3) * 0.7f, 10, 30, 30, gb::Color4B(255, 255, 255, 255),
                     frame * 0.05f);
                // Unscaled sprites drifting by fractions of a pixel, as bodies at rest do:
                // mostly drawn alike and not redrawn, sometimes onto the next pixel.
                quad(r, a, 31.3f + frame * 0.013f, 44.6f - frame * 0.0007f, 16, 12);
                quad(r, a, 12 + frame * 0.07f, 80, 16, 12);
                // Quads that come and go change the frame's make-up: a submission of their
                // own between the others, and a run that grows and shrinks.
                if (frame % 3 == 0) quad(r, nullptr, 60, 40, 12, 12, gb::Color4B(200, 0, 0, 180));
                for (int extra = 0; extra < frame % 4; ++extra) quad(r, b, 5 + extra * 9, 70, 8, 8);
                quad(r, frame % 8 < 4 ? a : b, 80, 60, 20, 20,
                     gb::Color4B(255, 200, 100, uint8_t(255 - frame * 5)));
                r.pushClipRect(gb::Rect(50, 10, 40, 30));
                quad(r, nullptr, 40 + frame % 5, 5, 30, 30, gb::Color4B(10, 250, 10, 150));
                r.popClipRect();
                r.endFrame();
            };
            scene(*drawn);
            gb::SoftwareRenderer whole;
            scene(whole);
            gb::Image shown;
            ASSERT_TRUE(drawn->readPixels(shown));
            ASSERT_EQ(shown.pixels.size(), whole.frame().pixels.size());
            EXPECT_EQ(
                std::memcmp(shown.pixels.data(), whole.frame().pixels.data(), shown.pixels.size()),
                0);
            // What reached the window's surface.
            SDL_Surface* surface = SDL_GetWindowSurface(window);
            ASSERT_NE(surface, nullptr);
            SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
            ASSERT_NE(rgba, nullptr);
            int wrong = 0;
            for (int y = 0; y < 100; ++y)
                for (int x = 0; x < 120; ++x)
                    wrong +=
                        std::memcmp(static_cast<uint8_t*>(rgba->pixels) + y * rgba->pitch + x * 4,
                                    whole.frame().at(x, y), 3) != 0;
            SDL_FreeSurface(rgba);
            EXPECT_EQ(wrong, 0);
            drawnFrames += drawn->lastFrameDrawn();
        }
        EXPECT_EQ(drawnFrames, 40);
    }
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
