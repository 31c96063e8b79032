// A known scene drawn by the software renderer to a PNG, then chosen pixels read back
// from the file: transforms, opacity, blending, both atlas label kinds and a bar timer.
#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <memory>

#include "RenderFixture.h"
#include "backends/sdl/SdlRenderer.h"
#include "engine/labels/LabelAtlas.h"
#include "engine/labels/LabelBMFont.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Node.h"
#include "engine/sprites/ProgressTimer.h"
#include "engine/sprites/Sprite.h"

namespace {

using gbtest::Rgba;

// The frame has one pixel for each scene point, so scene coordinates serve as pixel coordinates
// once y is flipped.
constexpr int kW = 480, kH = 400;
const Rgba kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255},
    kWhite{255, 255, 255, 255};

// Both drawing paths: SDL's renderer (as in the window) and the in-memory one (headless).
struct Target {
    // The constructor fills at most one of these. If the offscreen SDL renderer cannot be made
    // both stay null and get() returns null, which is why the tests assert get() before drawing.
    std::unique_ptr<gb::sdl::SdlRenderer> sdl;
    std::unique_ptr<gb::SoftwareRenderer> software;

    explicit Target(bool useSdl) {
        if (useSdl)
            sdl = gb::sdl::SdlRenderer::createOffscreen(kW, kH);
        else
            software = std::make_unique<gb::SoftwareRenderer>();
    }
    gb::Renderer* get() const {
        return sdl ? static_cast<gb::Renderer*>(sdl.get()) : software.get();
    }
    bool writePng(const std::string& path) const {
        return sdl ? sdl->writePng(path) : software->writePng(path);
    }
    // Hands back the drawn pixels without going through a file. Reading them from SDL can fail,
    // while the software path copies its frame and returns true.
    bool frame(gb::Image& out) const {
        if (sdl) return sdl->readPixels(out);
        out = software->frame();
        return true;
    }
};

class SceneDrawing : public ::testing::TestWithParam<bool> {
  protected:
    void SetUp() override {
        // Quadrants: red top-left, green top-right, blue bottom-left, white bottom-right.
        gbtest::writePng(assets.path("quad.png"), 20, 20, [](int x, int y) {
            return y < 10 ? (x < 10 ? kRed : kGreen) : (x < 10 ? kBlue : kWhite);
        });
        gbtest::writePng(assets.path("white.png"), 10, 10, [](int, int) { return kWhite; });
        gbtest::writePng(assets.path("bar.png"), 100, 10, [](int, int) { return kWhite; });
        // Glyph page: 'A' red in x 0..7, 'B' green in x 8..15.
        gbtest::writePng(assets.path("font.png"), 16, 8,
                         [](int x, int) { return x < 8 ? kRed : kGreen; });
        // Each glyph is 8 wide but advances by 9, which leaves one empty column between letters
        // for the gap probe to hit.
        gbtest::writeText(assets.path("font.fnt"),
                          "info face=\"t\" size=8\n"
                          "common lineHeight=10 base=8 scaleW=16 scaleH=8 pages=1\n"
                          "page id=0 file=\"font.png\"\n"
                          "char id=65 x=0 y=0 width=8 height=8 xoffset=0 yoffset=1 xadvance=9\n"
                          "char id=66 x=8 y=0 width=8 height=8 xoffset=0 yoffset=1 xadvance=9\n");
        // Digits 0, 1, 2 as red, green and blue cells of 10 x 10.
        gbtest::writePng(assets.path("digits.png"), 30, 10, [](int x, int) {
            return x < 10 ? kRed : x < 20 ? kGreen : kBlue;
        });
    }
    void TearDown() override {
        // Both caches are shared by the whole process and the next test reuses the same file names
        // in a new folder, so nothing loaded here may stay cached.
        gb::LabelBMFont::purgeCachedFonts();
        gb::TextureCache::destroyInstance();
    }

    // Reads a pixel of the saved PNG with y up, like the scene.
    Rgba at(SDL_Surface* png, int x, int y) {
        Uint32 pixel = 0;
        // Surface rows run downwards: y 0 is row 399 and y 105 is row 294. The row offset uses
        // pitch, since a row may take more bytes than its pixels do. The surface must have 4 bytes
        // per pixel.
        const int row = kH - 1 - y;
        std::memcpy(&pixel, static_cast<uint8_t*>(png->pixels) + row * png->pitch + x * 4, 4);
        Rgba c;
        SDL_GetRGBA(pixel, png->format, &c.r, &c.g, &c.b, &c.a);
        return c;
    }

    gbtest::TempAssets assets;
};

::testing::AssertionResult near(const Rgba& got, const Rgba& want, int tolerance) {
    // Alpha is not compared. The subtraction happens in int, so a channel below the wanted one
    // gives a negative number and does not wrap round.
    if (std::abs(got.r - want.r) <= tolerance && std::abs(got.g - want.g) <= tolerance &&
        std::abs(got.b - want.b) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "got " << int(got.r) << "," << int(got.g) << "," << int(got.b) << " want "
           << int(want.r) << "," << int(want.g) << "," << int(want.b);
}

TEST_P(SceneDrawing, KnownSceneLandsOnTheExpectedPixels) {
    gb::Node* root = gb::Node::create();
    root->retain();

    // Rotated a quarter clockwise and scaled 2 x 1: the image's x axis now points down
    // the screen and spans 40 points; its y axis points right and spans 20.
    gb::Sprite* turned = gb::Sprite::create("quad.png");
    // The sprite is centred on this point, so after the turn it covers x 90 to 110 and y 80 to
    // 120. The probes sit just inside and just outside those edges.
    turned->setPosition(100, 100);
    turned->setScaleX(2);
    turned->setScaleY(1);
    turned->setRotation(90);
    root->addChild(turned);

    gb::Sprite* half = gb::Sprite::create("white.png");
    half->setPosition(200, 100);
    // White at opacity 128 over black comes to about 255 * 128 / 255 = 128 in each channel; its
    // probe allows 2 either way for rounding.
    half->setOpacity(128);
    root->addChild(half);

    gb::Sprite* red = gb::Sprite::create("white.png");
    red->setColor(gb::Color3B(255, 0, 0));
    red->setPosition(250, 100);
    root->addChild(red);
    // The red square covers x 245 to 255 and this one 250 to 260. It has to be added after the red
    // one: opaque red drawn later would cover the shared strip instead of showing yellow there.
    gb::Sprite* glow = gb::Sprite::create("white.png");
    glow->setColor(gb::Color3B(0, 255, 0));
    glow->setBlendAdditive(true);
    glow->setPosition(255, 100);  // overlaps the right half of the red one
    root->addChild(glow);

    gb::LabelBMFont* bm = gb::LabelBMFont::create("AB", "font.fnt");
    // With the anchor at the lower left the text starts exactly at x 50: A fills 50 to 58, the
    // empty column is 58 to 59 and B starts at 59.
    bm->setAnchorPoint(gb::Vec2(0, 0));
    bm->setPosition(50, 200);
    root->addChild(bm);

    // Cells are counted from the character '0', so "210" picks cells 2, 1 and 0 and shows blue,
    // green and red, the reverse of their order in the image. Each digit is 10 wide, starting at x
    // 300.
    gb::LabelAtlas* digits = gb::LabelAtlas::create("210", "digits.png", 10, 10, '0');
    digits->setPosition(300, 50);
    root->addChild(digits);

    gb::ProgressTimer* bar = gb::ProgressTimer::create(gb::Sprite::create("bar.png"));
    bar->setType(gb::ProgressTimer::Bar);
    // A midpoint at the left edge and a change rate along x alone make the bar grow rightwards at
    // full height. At 37 percent of 100 points it ends at x 137, between the probes at 135 and
    // 139.
    bar->setMidpoint(gb::Vec2(0, 0.5f));
    bar->setBarChangeRate(gb::Vec2(1, 0));
    bar->setPercentage(37);
    bar->setAnchorPoint(gb::Vec2(0, 0));
    bar->setPosition(100, 300);
    root->addChild(bar);

    Target renderer(GetParam());
    ASSERT_TRUE(renderer.get());
    renderer.get()->beginFrame(kW, kH, gb::Color4F(0, 0, 0, 1));
    root->visit(renderer.get(), gb::AffineTransform::identity());
    renderer.get()->endFrame();
    const std::string file = assets.path("scene.png");
    ASSERT_TRUE(renderer.writePng(file));
    root->release();

    SDL_Surface* loaded = IMG_Load(file.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    // The loaded file may come in another pixel layout, and at() reads 4 bytes per pixel, so the
    // picture is converted first.
    SDL_Surface* png = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_EQ(png->w, kW);
    ASSERT_EQ(png->h, kH);

    const Rgba black{0, 0, 0, 255};
    // Places are in scene points with y up. The tolerance is 0 wherever the result is a plain
    // colour, so any bleeding from a neighbour or a shift of an edge past a probe fails.
    struct Probe {
        const char* what;
        int x, y;
        Rgba expected;
        int tolerance;
    } probes[] = {
        {"turned: image top-left goes right, up", 105, 110, kRed, 0},
        {"turned: image top-right goes right, down", 105, 90, kGreen, 0},
        {"turned: image bottom-left goes left, up", 95, 110, kBlue, 0},
        {"turned: image bottom-right goes left, down", 95, 90, kWhite, 0},
        {"turned: 40 points tall", 100, 118, kRed, 0},
        {"turned: beyond its height", 105, 122, black, 0},
        {"turned: only 20 points wide", 112, 100, black, 0},
        {"half-transparent white over black", 200, 100, Rgba{128, 128, 128, 255}, 2},
        {"red alone", 247, 100, kRed, 0},
        {"green added onto red", 253, 100, Rgba{255, 255, 0, 255}, 0},
        {"green alone", 258, 100, kGreen, 0},
        {"bitmap label A", 53, 204, kRed, 0},
        {"bitmap label B", 62, 204, kGreen, 0},
        {"bitmap label gap", 58, 204, black, 0},
        {"atlas digit 2", 305, 55, kBlue, 0},
        {"atlas digit 1", 315, 55, kGreen, 0},
        {"atlas digit 0", 325, 55, kRed, 0},
        {"bar inside 37 percent", 135, 305, kWhite, 0},
        {"bar beyond 37 percent", 139, 305, black, 0},
        {"bar far end", 190, 305, black, 0},
    };
    // SDL requires some surfaces to be locked while their pixels are read directly, as at() does.
    SDL_LockSurface(png);
    for (const Probe& p : probes)
        EXPECT_TRUE(near(at(png, p.x, p.y), p.expected, p.tolerance)) << p.what;
    SDL_UnlockSurface(png);
    SDL_FreeSurface(png);
}

// Every pixel well inside a quadrant shows that quadrant's colour, for turns that hit
// the renderer's axis-aligned shortcuts and for ones that do not.
TEST_P(SceneDrawing, TexelsFollowTheNodeTransform) {
    struct Case {
        float rotation, scaleX, scaleY;
        bool flipX, flipY;
    } cases[] = {
        {0, 1, 1, false, false},   {90, 2, 1, false, false}, {180, 1, 3, false, false},
        {270, 2, 1, false, false}, {30, 2, 1, false, false}, {-45, 1, 2, false, false},
        {90, 1, 1, true, false},   {0, 2, 1, false, true},   {200, 1.5f, 1, true, true},
    };
    Target renderer(GetParam());
    ASSERT_TRUE(renderer.get());
    for (const Case& c : cases) {
        gb::Sprite* s = gb::Sprite::create("quad.png");
        s->retain();
        s->setPosition(200, 200);
        // The extra factor of 4 makes the 20-pixel image at least 80 points on each side, so that
        // testing every third pixel still lands many times in each quadrant.
        s->setScaleX(c.scaleX * 4);
        s->setScaleY(c.scaleY * 4);
        s->setRotation(c.rotation);
        s->setFlipX(c.flipX);
        s->setFlipY(c.flipY);
        renderer.get()->beginFrame(kW, kH, gb::Color4F(0, 0, 0, 1));
        s->visit(renderer.get(), gb::AffineTransform::identity());
        renderer.get()->endFrame();
        gb::Image frame;
        ASSERT_TRUE(renderer.frame(frame));
        // The sprite has no parent and is visited with the identity, so its own transform leads
        // straight to the scene. The inverse takes a scene point back to the sprite's 0 to 20
        // square.
        const gb::AffineTransform toLocal = s->getNodeToParentTransform().invert();
        int checked = 0, wrong = 0;
        for (int py = 0; py < kH; py += 3) {
            for (int px = 0; px < kW; px += 3) {
                // Pixel centre in scene points (y up), then in the image's own pixels.
                gb::Vec2 local = toLocal.apply(gb::Vec2(px + 0.5f, kH - py - 0.5f));
                // Flips are undone by hand here, after the inverse transform. Without a flip,
                // local (5, 15) becomes image pixel (5, 5) in the red quadrant; with flipX it
                // becomes (15, 5), which is green.
                float ix = c.flipX ? 20 - local.x : local.x;
                float iy = 20 - (c.flipY ? 20 - local.y : local.y);  // image rows go down
                // Skips points within one image pixel of the outer edge or of the line between
                // quadrants, where rounding or filtering may pick the neighbour: 9.5 is skipped,
                // 8.5 is tested.
                auto away = [](float v) { return v > 1 && v < 19 && std::abs(v - 10) > 1; };
                if (!away(ix) || !away(iy)) continue;
                Rgba want = iy < 10 ? (ix < 10 ? kRed : kGreen) : (ix < 10 ? kBlue : kWhite);
                const uint8_t* got = frame.at(px, py);
                ++checked;
                // Mismatches are counted rather than reported one by one, so a wrong transform
                // gives one message per case and not thousands.
                if (!near(Rgba{got[0], got[1], got[2], 255}, want, 0)) ++wrong;
            }
        }
        // Guards against a pass with nothing tested. The smallest case covers 80 x 80 points, of
        // which 64 x 64 are far enough from the edges, so about 450 samples are expected.
        EXPECT_GT(checked, 100) << c.rotation;
        EXPECT_EQ(wrong, 0) << "rotation " << c.rotation << " scale " << c.scaleX << "x" << c.scaleY
                            << " flips " << c.flipX << c.flipY;
        s->release();
    }
}

INSTANTIATE_TEST_SUITE_P(Renderers, SceneDrawing, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             // The parameter is the useSdl flag of Target; the names show in the
                             // test output which renderer failed.
                             return info.param ? "Sdl" : "Software";
                         });

}  // namespace
