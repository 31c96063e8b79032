// A known scene drawn by each renderer to a PNG, then chosen pixels read back from the
// file: transforms, opacity, blending, both atlas label kinds and a bar timer.
#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <memory>

#include "RenderFixture.h"
#include "backends/gles/EglHeadless.h"
#include "backends/gles/GlesRenderer.h"
#include "backends/sdl/SdlRenderer.h"
#include "engine/labels/LabelAtlas.h"
#include "engine/labels/LabelBMFont.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Node.h"
#include "engine/sprites/ProgressTimer.h"
#include "engine/sprites/Sprite.h"

namespace {

using gbtest::Rgba;

// Draws small known scenes with one of three renderers, picked by the test parameter, and compares
// pixels read back with colours worked out by hand or from the node transform. SetUp writes the
// images and the font before each test, then the test builds its nodes and a Target, which hides
// how a renderer is created and how its pixels are fetched. Every frame runs beginFrame, the
// visits and endFrame, and only then are pixels read. Scene coordinates have y up while image rows
// run down, so each comparison flips y once.
constexpr int kW = 480, kH = 400;
const Rgba kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255},
    kWhite{255, 255, 255, 255};

enum class Drawing { Sdl, Software, Gles };

// Each drawing path: SDL's renderer, the in-memory one (headless), and OpenGL ES 2 in a
// headless EGL context (as on a phone).
struct Target {
    std::unique_ptr<gb::sdl::SdlRenderer> sdl;
    std::unique_ptr<gb::SoftwareRenderer> software;
    // Declared before gles, so it is destroyed after it: members go in reverse order, and the
    // renderer is gone before the context it was created under.
    std::unique_ptr<gb::gles::EglHeadless> egl;
    std::unique_ptr<gb::gles::GlesRenderer> gles;
    std::string missing;  // why there is no renderer

    // Creates the objects of one path and leaves the other pointers null. On the GLES path a
    // failed open leaves gles null too, so get() returns null and the test can skip.
    explicit Target(Drawing drawing) {
        if (drawing == Drawing::Sdl) {
            sdl = gb::sdl::SdlRenderer::createOffscreen(kW, kH);
        } else if (drawing == Drawing::Software) {
            software = std::make_unique<gb::SoftwareRenderer>();
        } else {
            egl = gb::gles::EglHeadless::open(kW, kH, missing);
            if (egl) gles = gb::gles::GlesRenderer::create();
        }
    }
    gb::Renderer* get() const {
        if (gles) return gles.get();
        // The cast gives both branches one pointer type. With no renderer at all this falls
        // through to a null software pointer, which is what the skip check looks for.
        return sdl ? static_cast<gb::Renderer*>(sdl.get()) : software.get();
    }
    // Needs a target whose get() is not null. The GLES path reads the pixels back and encodes them
    // with the installed codec, whose error text is dropped; the other two renderers write the
    // file themselves.
    bool writePng(const std::string& path) const {
        if (gles) {
            gb::Image image;
            std::string error;
            return gles->readPixels(image) &&
                   gb::ImageCodec::installed()->writePng(image, path, error);
        }
        return sdl ? sdl->writePng(path) : software->writePng(path);
    }
    bool frame(gb::Image& out) const {
        if (gles) return gles->readPixels(out);
        if (sdl) return sdl->readPixels(out);
        out = software->frame();
        return true;
    }
};

// The GLES target needs EGL with OpenGL ES 2; a machine without them says so.
#define GB_NEED_TARGET(target)                          \
    if (GetParam() == Drawing::Gles && !(target).get()) \
    GTEST_SKIP() << "no OpenGL ES 2 through EGL here: " << (target).missing

// Each test runs once per Drawing value. The images are rewritten for every run, and tests name
// them without a directory.
class SceneDrawing : public ::testing::TestWithParam<Drawing> {
  protected:
    void SetUp() override {
        // Quadrants: red top-left, green top-right, blue bottom-left, white bottom-right.
        gbtest::writePng(assets.path("quad.png"), 20, 20, [](int x, int y) {
            return y < 10 ? (x < 10 ? kRed : kGreen) : (x < 10 ? kBlue : kWhite);
        });
        gbtest::writePng(assets.path("white.png"), 10, 10, [](int, int) { return kWhite; });
        gbtest::writePng(assets.path("bar.png"), 100, 10, [](int, int) { return kWhite; });
        // Two glyph pages: 'A' red on the first, 'B' green in x 8..15 of the second.
        gbtest::writePng(assets.path("font.png"), 8, 8, [](int, int) { return kRed; });
        // The blue left half is a decoy: 'B' starts at x 8, so a label that ignored the glyph's x
        // or its page would show blue or red instead of green.
        gbtest::writePng(assets.path("font-2.png"), 16, 8,
                         [](int x, int) { return x < 8 ? kBlue : kGreen; });
        gbtest::writeText(assets.path("font.fnt"),
                          "info face=\"t\" size=8\n"
                          "common lineHeight=10 base=8 scaleW=16 scaleH=8 pages=2\n"
                          "page id=0 file=\"font.png\"\n"
                          "page id=1 file=\"font-2.png\"\n"
                          "char id=65 x=0 y=0 width=8 height=8 xoffset=0 yoffset=1 xadvance=9\n"
                          "char id=66 x=8 y=0 width=8 height=8 xoffset=0 yoffset=1 xadvance=9 "
                          "page=1\n");
        // Digits 0, 1, 2 as red, green and blue cells of 10 x 10.
        gbtest::writePng(assets.path("digits.png"), 30, 10, [](int x, int) {
            return x < 10 ? kRed : x < 20 ? kGreen : kBlue;
        });
    }
    // Both caches are reached through static calls and so outlast a test. Emptying them keeps one
    // test's fonts and textures from standing in for the next test's files, which bear the same
    // names.
    void TearDown() override {
        gb::LabelBMFont::purgeCachedFonts();
        gb::TextureCache::destroyInstance();
    }

    // Reads a pixel of the saved PNG with y up, like the scene.
    Rgba at(SDL_Surface* png, int x, int y) {
        Uint32 pixel = 0;
        // For example y 110 is row 400 - 1 - 110 = 289. The surface must hold four bytes per
        // pixel, and the caller keeps it locked.
        const int row = kH - 1 - y;
        std::memcpy(&pixel, static_cast<uint8_t*>(png->pixels) + row * png->pitch + x * 4, 4);
        Rgba c;
        SDL_GetRGBA(pixel, png->format, &c.r, &c.g, &c.b, &c.a);
        return c;
    }

    gbtest::TempAssets assets;
};

::testing::AssertionResult near(const Rgba& got, const Rgba& want, int tolerance) {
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
    turned->setPosition(100, 100);
    turned->setScaleX(2);
    turned->setScaleY(1);
    // Scaled, the image's top-left corner lies at (-20, 10) from the centre. A quarter turn
    // clockwise maps (x, y) to (y, -x), giving (10, 20): right and up, where the first probe
    // expects red. The sprite then covers x 90..110 and y 80..120.
    turned->setRotation(90);
    root->addChild(turned);

    gb::Sprite* half = gb::Sprite::create("white.png");
    half->setPosition(200, 100);
    // White at 128 of 255 over black gives about 128 per channel; the probe allows 2 for rounding
    // differences between renderers.
    half->setOpacity(128);
    root->addChild(half);

    gb::Sprite* red = gb::Sprite::create("white.png");
    red->setColor(gb::Color3B(255, 0, 0));
    red->setPosition(250, 100);
    root->addChild(red);
    gb::Sprite* glow = gb::Sprite::create("white.png");
    glow->setColor(gb::Color3B(0, 255, 0));
    // Red covers x 245..255 and this one 250..260. In the overlap (255, 0, 0) + (0, 255, 0) gives
    // yellow, where ordinary blending would leave plain green.
    glow->setBlendAdditive(true);
    glow->setPosition(255, 100);  // overlaps the right half of the red one
    root->addChild(glow);

    gb::LabelBMFont* bm = gb::LabelBMFont::create("AB", "font.fnt");
    bm->setAnchorPoint(gb::Vec2(0, 0));
    // With its lower left corner here, 'A' covers x 50..58. The advance of 9 starts 'B' at 59, so
    // the pixel column at 58 is the gap that one probe checks.
    bm->setPosition(50, 200);
    root->addChild(bm);

    // '0' is the character of the first cell, so "210" picks the third, second and first: blue at
    // x 300..310, green at 310..320, red at 320..330.
    gb::LabelAtlas* digits = gb::LabelAtlas::create("210", "digits.png", 10, 10, '0');
    digits->setPosition(300, 50);
    root->addChild(digits);

    gb::ProgressTimer* bar = gb::ProgressTimer::create(gb::Sprite::create("bar.png"));
    bar->setType(gb::ProgressTimer::Bar);
    // A midpoint at the left edge and a change rate along x only make the bar grow rightwards at
    // full height. 37 percent of 100 points ends at x 137, between the probes at 135 and 139.
    bar->setMidpoint(gb::Vec2(0, 0.5f));
    bar->setBarChangeRate(gb::Vec2(1, 0));
    bar->setPercentage(37);
    bar->setAnchorPoint(gb::Vec2(0, 0));
    bar->setPosition(100, 300);
    root->addChild(bar);

    Target renderer(GetParam());
    // Must stand in the test body itself, since a skip works by returning from the current
    // function. The assertion after it then fails the test for an SDL or software target that
    // could not be made.
    GB_NEED_TARGET(renderer);
    ASSERT_TRUE(renderer.get());
    renderer.get()->beginFrame(kW, kH, gb::Color4F(0, 0, 0, 1));
    root->visit(renderer.get(), gb::AffineTransform::identity());
    renderer.get()->endFrame();
    const std::string file = assets.path("scene.png");
    ASSERT_TRUE(renderer.writePng(file));
    root->release();

    SDL_Surface* loaded = IMG_Load(file.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    // Whatever format the PNG loads in, this gives the four-byte pixels that at() copies.
    SDL_Surface* png = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_EQ(png->w, kW);
    ASSERT_EQ(png->h, kH);

    const Rgba black{0, 0, 0, 255};
    // One spot to check, in scene coordinates with y up. Pixels are sampled at their centres, so x
    // 100 means 100.5 and falls just right of the turned sprite's middle.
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
    // SDL requires a lock around direct pixel access for surfaces that need one, and at() reads
    // the memory directly.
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
    GB_NEED_TARGET(renderer);
    ASSERT_TRUE(renderer.get());
    for (const Case& c : cases) {
        gb::Sprite* s = gb::Sprite::create("quad.png");
        s->retain();
        s->setPosition(200, 200);
        // The factor 4 makes the 20-pixel image at least 80 points on each side, so each image
        // pixel covers at least 4 screen pixels and leaves room to stay clear of edges.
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
        // The sprite has no parent and is visited with the identity, so its parent space is the
        // scene. The inverse therefore takes a scene point back to image units, 0..20 on each
        // axis.
        const gb::AffineTransform toLocal = s->getNodeToParentTransform().invert();
        int checked = 0, wrong = 0;
        for (int py = 0; py < kH; py += 3) {
            for (int px = 0; px < kW; px += 3) {
                // Pixel centre in scene points (y up), then in the image's own pixels.
                gb::Vec2 local = toLocal.apply(gb::Vec2(px + 0.5f, kH - py - 0.5f));
                // A flip mirrors the picture inside the sprite and is undone here by hand. Local
                // (5, 15) is column 5, row 5, so red; with flipX the column becomes 15 and green
                // is expected, with flipY the row becomes 15 and blue is.
                float ix = c.flipX ? 20 - local.x : local.x;
                float iy = 20 - (c.flipY ? 20 - local.y : local.y);  // image rows go down
                // Accepts 1..9 and 11..19, which leaves out the outer border and the seams between
                // quadrants. Filtering and edge rounding cannot matter there, so the colours must
                // match exactly.
                auto away = [](float v) { return v > 1 && v < 19 && std::abs(v - 10) > 1; };
                if (!away(ix) || !away(iy)) continue;
                Rgba want = iy < 10 ? (ix < 10 ? kRed : kGreen) : (ix < 10 ? kBlue : kWhite);
                const uint8_t* got = frame.at(px, py);
                ++checked;
                if (!near(Rgba{got[0], got[1], got[2], 255}, want, 0)) ++wrong;
            }
        }
        // Guards against passing with nothing compared. Even the smallest case, 80 x 80 points,
        // has about 700 samples inside it, of which roughly 450 pass the margins.
        EXPECT_GT(checked, 100) << c.rotation;
        EXPECT_EQ(wrong, 0) << "rotation " << c.rotation << " scale " << c.scaleX << "x" << c.scaleY
                            << " flips " << c.flipX << c.flipY;
        s->release();
    }
}

// Clip rectangles nest by intersection, end with their pop, hide everything when empty,
// and never outlive their frame, not even when a pop is missing.
TEST_P(SceneDrawing, ClipRectanglesLimitWhatIsDrawn) {
    // Returns a retained sprite, centred on (x, y) and 10 * scale points wide; the loop at the end
    // of the test releases all four.
    auto square = [](float x, float y, float scale, gb::Color3B color) {
        gb::Sprite* s = gb::Sprite::create("white.png");  // 10 x 10
        s->retain();
        s->setPosition(x, y);
        s->setScale(scale);
        s->setColor(color);
        return s;
    };
    gb::Sprite* a = square(150, 150, 10, gb::Color3B(255, 255, 255));  // 100..200 both ways
    gb::Sprite* b = square(200, 200, 10, gb::Color3B(255, 0, 0));      // 150..250
    gb::Sprite* c = square(325, 325, 5, gb::Color3B(0, 255, 0));       // 300..350
    gb::Sprite* d = square(240, 200, 48, gb::Color3B(0, 0, 255));      // the whole frame
    Target target(GetParam());
    GB_NEED_TARGET(target);
    gb::Renderer* r = target.get();
    ASSERT_TRUE(r);
    auto draw = [r](gb::Node* n) { n->visit(r, gb::AffineTransform::identity()); };

    r->beginFrame(kW, kH, gb::Color4F(0, 0, 0, 1));
    r->pushClipRect(gb::Rect(110, 110, 60, 60));
    // The overlap takes the larger low edge and the smaller high edge: x from max(110, 140) to
    // min(170, 240), y from max(110, 100) to min(170, 150).
    r->pushClipRect(gb::Rect(140, 100, 100, 50));
    draw(a);  // within 140..170 x 110..150
    r->popClipRect();
    draw(b);  // within 110..170 both ways
    r->popClipRect();
    r->popClipRect();  // one too many: ignored
    // Expected whole, which shows that the surplus pop left no clip behind and did not upset later
    // drawing.
    draw(c);
    r->pushClipRect(gb::Rect(0, 0, 480, 400));
    // Zero width leaves an empty clip, so the blue square must not show at all. A renderer that
    // took an empty rectangle for no clip would paint the frame blue.
    r->pushClipRect(gb::Rect(400, 0, 0, 400));
    draw(d);
    r->endFrame();  // both pushes left open
    gb::Image first;
    ASSERT_TRUE(target.frame(first));

    // The same renderer starts again with two pushes still open. If the empty clip survived, the
    // white square would be missing from this frame.
    r->beginFrame(kW, kH, gb::Color4F(0.5f, 0.5f, 0.5f, 1));
    draw(a);
    r->endFrame();
    gb::Image second;
    ASSERT_TRUE(target.frame(second));

    auto inside = [](float v, float lo, float hi) { return v >= lo && v < hi; };
    // Tested per axis, so whole rows and columns within 1.5 points of a listed edge are skipped,
    // even where no shape has an edge.
    auto nearEdge = [](float v, std::initializer_list<float> edges) {
        for (float e : edges)
            if (std::abs(v - e) < 1.5f) return true;
        return false;
    };
    const Rgba grey{128, 128, 128, 255}, black{0, 0, 0, 255};
    int wrongFirst = 0, wrongSecond = 0;
    for (int py = 0; py < kH; ++py) {
        for (int px = 0; px < kW; ++px) {
            const float x = px + 0.5f, y = kH - py - 0.5f;  // y up
            const auto edges = {100.f, 110.f, 140.f, 150.f, 170.f, 200.f, 300.f, 350.f};
            if (nearEdge(x, edges) || nearEdge(y, edges)) continue;
            // Black is expected unless a rectangle below matches. These do not overlap: white ends
            // at y 150, where the part of the red square inside the clip begins.
            Rgba want = black;
            if (inside(x, 140, 170) && inside(y, 110, 150)) want = kWhite;
            if (inside(x, 150, 170) && inside(y, 150, 170)) want = kRed;
            if (inside(x, 300, 350) && inside(y, 300, 350)) want = kGreen;
            const uint8_t* got = first.at(px, py);
            // A mismatch adds 1, so a broken clip is reported as one count and not as a failure
            // for each pixel.
            wrongFirst += !near(Rgba{got[0], got[1], got[2], 255}, want, 0);
            want = inside(x, 100, 200) && inside(y, 100, 200) ? kWhite : grey;
            got = second.at(px, py);
            // The clear colour 0.5 is 127.5 of 255 and may round either way, hence a tolerance of
            // 1 where the first frame allows none.
            wrongSecond += !near(Rgba{got[0], got[1], got[2], 255}, want, 1);
        }
    }
    EXPECT_EQ(wrongFirst, 0);
    EXPECT_EQ(wrongSecond, 0);
    for (gb::Sprite* s : {a, b, c, d}) s->release();
}

INSTANTIATE_TEST_SUITE_P(Renderers, SceneDrawing,
                         ::testing::Values(Drawing::Sdl, Drawing::Software, Drawing::Gles),
                         [](const ::testing::TestParamInfo<Drawing>& info) {
                             // Names each run after its renderer; googletest would otherwise
                             // number them. The names must be unique and hold only letters, digits
                             // and underscores.
                             return info.param == Drawing::Sdl        ? "Sdl"
                                    : info.param == Drawing::Software ? "Software"
                                                                      : "Gles";
                         });

}  // namespace
