// A screen of widgets, an armature and a particle system drawn by both drawing paths
// (SDL's renderer, as in the window, and the in-memory one of headless screenshots),
// then chosen pixels read back: looks, crops, clipping, bone poses and additive
// particles as a player would see them.
#include <cstdlib>
#include <memory>

#include "../render/RenderFixture.h"
#include "backends/sdl/SdlRenderer.h"
#include "engine/animation/Armature.h"
#include "engine/animation/ArmatureDataManager.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/CountingRenderer.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/TextureCache.h"
#include "engine/sprites/SpriteFrame.h"
#include "engine/sprites/SpriteFrameCache.h"
#include "engine/sprites/Sprite.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIImageView.h"
#include "engine/ui/UILayer.h"
#include "engine/ui/UILayoutReader.h"
#include "engine/ui/UIPageView.h"
#include "engine/ui/UIScrollView.h"

#include "StageFixture.h"

namespace {

using gbtest::Rgba;

// Alpha is 255 in each of these because at() reports pixels as opaque and near() compares only
// red, green and blue.
const Rgba kBlack{0, 0, 0, 255}, kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255},
    kBlue{0, 0, 255, 255}, kWhite{255, 255, 255, 255}, kYellow{255, 255, 0, 255};

// Positions are relative to the parent, and an image is centred on its point unless anchors say
// otherwise. The probes follow from these numbers: the bar starts at x 20 and shows 30 of its 100
// pixels, so it ends at 50. The list is 100 high over a 300-high inner container; at the top the
// container sits at -200, so the image at inner y 290 appears at 300 - 200 + 290 = 390 and the one
// at y 10 falls to 110, below the view.
const char* kScreen = R"({"root": {"type": "Panel", "width": 480, "height": 800, "children": [
  {"type": "Panel", "name": "box", "x": 20, "y": 20, "width": 100, "height": 100,
   "backgroundColor": [0, 0, 255]},
  {"type": "Button", "name": "ok", "x": 200, "y": 70,
   "normal": "red.png", "pressed": "green.png", "disabled": "yellow.png"},
  {"type": "Button", "name": "dim", "x": 260, "y": 70, "bright": false,
   "normal": "red.png", "disabled": "yellow.png"},
  {"type": "ImageView", "name": "pic", "x": 320, "y": 70, "image": "white.png"},
  {"type": "LoadingBar", "name": "bar", "x": 20, "y": 200, "anchorX": 0, "anchorY": 0,
   "texture": "bar.png", "percent": 30},
  {"type": "PageView", "name": "pages", "x": 20, "y": 300, "width": 200, "height": 100, "pages": [
    {"type": "Panel", "children": [{"type": "ImageView", "x": 100, "y": 50, "image": "red.png"}]},
    {"type": "Panel", "children": [{"type": "ImageView", "x": 100, "y": 50, "image": "green.png"}]}]},
  {"type": "ScrollView", "name": "list", "x": 260, "y": 300, "width": 100, "height": 100,
   "innerHeight": 300, "children": [
    {"type": "ImageView", "x": 50, "y": 290, "image": "white.png"},
    {"type": "ImageView", "x": 50, "y": 10, "image": "green.png"},
    {"type": "ImageView", "x": 100, "y": 290, "image": "white.png"},
    {"type": "ImageView", "x": 0, "y": 250, "rotation": 45, "image": "white.png"}]}
]}})";

// A two-bone arm that swings a quarter turn clockwise over one second.
const char* kArm = R"({"armatures": [{"name": "arm",
  "bones": [{"name": "upper", "image": "bar40.png", "pivotX": 0, "pivotY": 0.5},
            {"name": "hand", "parent": "upper", "x": 40, "image": "red.png", "pivotX": 0, "pivotY": 0.5},
            {"name": "flag", "x": 200, "pivotX": 0, "pivotY": 0}],
  "movements": [{"name": "swing", "frames": 60,
    "bones": {"upper": [{"frame": 0, "rotation": 0}, {"frame": 60, "rotation": 90}],
              "flag": [{"frame": 30, "display": "flag"}]}}]}]})";

// One particle with a long life gives a still target: the high emission rate has it out by the
// first frame drawn, and the limit of one keeps further green from being added on top.
const char* kGlow =
    "<plist><dict><key>texture</key><string>white.png</string>"
    "<key>maxParticles</key><integer>1</integer><key>life</key><real>100</real>"
    "<key>emissionRate</key><real>600</real><key>startSize</key><real>10</real><key>additive</"
    "key><true/>"
    "<key>startColor</key><dict><key>r</key><real>0</real><key>g</key><real>1</real>"
    "<key>b</key><real>0</real><key>a</key><real>1</real></dict></dict></plist>";

enum class Drawing { Sdl, Software };

// Runs each test once per Drawing value. Exactly one of sdl and software is set for a run; the
// other stays null, and shoot() picks its way of reading pixels by that.
class WidgetPixelsTest : public StageFixture, public ::testing::WithParamInterface<Drawing> {
  protected:
    void SetUp() override {
        StageFixture::SetUp();
        gb::sdl::installCodecs();
        // The pictures are plain colours of known size, so a single probed pixel tells both which
        // file was drawn and whether it reaches that point.
        auto solid = [this](const char* name, int w, int h, Rgba c) {
            gbtest::writePng(pathOf(name), w, h, [c](int, int) { return c; });
        };
        solid("red.png", 20, 10, kRed);
        solid("green.png", 20, 10, kGreen);
        solid("yellow.png", 20, 10, kYellow);
        solid("white.png", 10, 10, kWhite);
        solid("bar.png", 100, 10, kWhite);
        solid("bar40.png", 40, 10, kWhite);
        // Both renderers feed the same probes, so a difference between the two drawing paths shows
        // up as a failure in one run only.
        if (GetParam() == Drawing::Sdl) {
            sdl = gb::sdl::SdlRenderer::createOffscreen(480, 800);
            ASSERT_TRUE(sdl);
            director->setRenderer(sdl.get());
        } else {
            software = std::make_unique<gb::SoftwareRenderer>();
            director->setRenderer(software.get());
        }
    }
    void TearDown() override {
        // The director must not keep the pointer, since the renderer is destroyed together with
        // this fixture.
        director->setRenderer(nullptr);
        // Armature data and sprite frames live in singletons and would otherwise carry over into
        // the next test under the same names.
        gb::ArmatureDataManager::getInstance()->removeAll();
        gb::SpriteFrameCache::getInstance()->removeSpriteFrameByName("flag");
        StageFixture::TearDown();
        // Textures go last, after the base class has ended the scene and run the pass that frees
        // its autoreleased nodes. The renderers are still alive at this point, because members are
        // destroyed only after TearDown.
        gb::TextureCache::destroyInstance();
    }

    // Draws one frame and keeps its pixels; GB_WIDGET_PNG names a copy to look at.
    void shoot() {
        frames(1);
        if (sdl) {
            ASSERT_TRUE(sdl->readPixels(shot));
        } else {
            shot = software->frame();
        }
        // Every shot in a run writes to the same name, so to look at an early one, filter down to
        // its test and stop after it.
        if (const char* copy = std::getenv("GB_WIDGET_PNG"))
            sdl ? sdl->writePng(copy) : software->writePng(copy);
    }
    // Scene points, y up.
    Rgba at(int x, int y) const {
        // Image rows count from the top while scene y counts from the bottom: in an 800-high shot,
        // scene y 70 is row 800 - 1 - 70 = 729.
        const uint8_t* p = shot.at(x, shot.height - 1 - y);
        return Rgba{p[0], p[1], p[2], 255};
    }

    struct Probe {
        const char* what;
        int x, y;
        Rgba expected;
    };
    // Uses EXPECT, so one wrong pixel does not hide the results of the probes after it; the label
    // says which look or edge failed.
    void expectPixels(const std::vector<Probe>& probes) {
        for (const Probe& p : probes) EXPECT_TRUE(near(at(p.x, p.y), p.expected)) << p.what;
    }
    // Allows a difference of 2 per channel, since blending half-transparent colours may round
    // differently in the two renderers. Alpha is not compared.
    static ::testing::AssertionResult near(const Rgba& got, const Rgba& want) {
        if (std::abs(got.r - want.r) <= 2 && std::abs(got.g - want.g) <= 2 &&
            std::abs(got.b - want.b) <= 2)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
               << "got " << int(got.r) << "," << int(got.g) << "," << int(got.b) << " want "
               << int(want.r) << "," << int(want.g) << "," << int(want.b);
    }

    std::unique_ptr<gb::sdl::SdlRenderer> sdl;
    std::unique_ptr<gb::SoftwareRenderer> software;
    gb::Image shot;
};

TEST_P(WidgetPixelsTest, LayoutScreenShowsLooksCropsAndClipping) {
    gb::UILayer* layer = gb::UILayer::create();
    scene->addChild(layer);
    gb::Widget* root = gb::UILayoutReader::load(write("screen/screen.ExportJson", kScreen));
    ASSERT_NE(root, nullptr);
    layer->addWidget(root);

    // The touch stays down across the shot; it is ended only after the first set of probes, so the
    // pressed picture must be on screen here.
    touch(gb::TouchPhase::Began, 200, 70);  // held down on "ok"
    shoot();
    // The edge probes come in pairs close to either side of a boundary. The image at list x 100 is
    // centred on the view's right edge, x 360, and covers 355 to 365, so 358 is white and 362 is
    // cut off. The turned 10-pixel square is centred on the left edge, x 260, and its half
    // diagonal is about 7, so 263 and 257 would both be white without clipping.
    expectPixels({
        {"panel fill", 70, 70, kBlue},
        {"outside the panel", 125, 70, kBlack},
        {"pressed look while the finger is down", 200, 70, kGreen},
        {"dimmed button shows its disabled look", 260, 70, kYellow},
        {"image view", 320, 70, kWhite},
        {"bar inside 30 percent", 48, 205, kWhite},
        {"bar beyond 30 percent", 52, 205, kBlack},
        {"page 0 shows", 120, 350, kRed},
        {"page 1 is clipped away", 320, 350, kBlack},
        {"scroll view shows the top of its inner container", 310, 390, kWhite},
        {"scroll content below the view is clipped", 310, 110, kBlack},
        {"image across the right edge: inside half", 358, 390, kWhite},
        {"image across the right edge: outside half", 362, 390, kBlack},
        {"turned image across the left edge: inside", 263, 350, kWhite},
        {"turned image across the left edge: outside", 257, 350, kBlack},
    });

    touch(gb::TouchPhase::Ended, 200, 70);
    // Unlike the jump below, turning a page glides, which is why 20 frames run before the next
    // shot.
    static_cast<gb::UIPageView*>(root->findByName("pages"))->scrollToPage(1);
    static_cast<gb::UIScrollView*>(root->findByName("list"))->jumpToBottom();
    static_cast<gb::UIImageView*>(root->findByName("pic"))->loadTexture("green.png");
    frames(20);
    shoot();
    // With the list at the bottom its container sits at 0, so the green image at inner y 10
    // appears at 310. The white one at inner y 290 moves up to 590, far above the view, and must
    // vanish.
    expectPixels({
        {"released: normal look", 200, 70, kRed},
        {"reloaded image", 320, 70, kGreen},
        {"page 1 after the turn", 120, 350, kGreen},
        {"scroll view at the bottom", 310, 310, kGreen},
        {"its top is now clipped", 310, 590, kBlack},
    });
}

TEST_P(WidgetPixelsTest, ArmatureBonesAndAdditiveParticlesDraw) {
    // The "flag" bone starts without a picture; the movement's key frame names this sprite frame,
    // so it must be registered before the movement plays.
    gb::SpriteFrameCache::getInstance()->addSpriteFrame(
        gb::SpriteFrame::createWithTexture(gb::TextureCache::getInstance()->addImage("red.png")),
        "flag");
    ASSERT_TRUE(
        gb::ArmatureDataManager::getInstance()->addArmatureFile(write("arm.ExportJson", kArm)));
    gb::Armature* arm = gb::Armature::create("arm");
    ASSERT_NE(arm, nullptr);
    arm->setPosition(100, 600);
    scene->addChild(arm);

    gb::Sprite* under = gb::Sprite::create("red.png");
    under->setPosition(400, 600);
    // Red lies beneath the glow at order 0. Green added onto red gives yellow, whereas ordinary
    // blending would leave plain green.
    scene->addChild(under);
    gb::ParticleSystem* glow = gb::ParticleSystem::create(write("glow.plist", kGlow));
    ASSERT_NE(glow, nullptr);
    glow->setPosition(400, 600);
    scene->addChild(glow, 1);

    shoot();
    // The arm stands at x 100: the 40-wide upper bone covers 100 to 140 and the 20-wide hand
    // continues from its end to 160. The particle covers 395 to 405 of the red sprite's 390 to
    // 410, so x 408 must still be pure red.
    expectPixels({
        {"upper bone in its set-up pose", 120, 600, kWhite},
        {"hand at the end of the upper bone", 150, 600, kRed},
        {"nothing past the hand", 165, 600, kBlack},
        {"a bone without a display draws nothing", 310, 605, kBlack},
        {"green particle added onto red", 400, 600, kYellow},
        {"red beside the particle", 408, 600, kRed},
    });

    arm->getAnimation()->play("swing");
    arm->getBone("hand")->setOpacity(128);
    // The movement is 60 frames long, so this plays it to its end; the shot then shows the final
    // pose.
    frames(60);
    ASSERT_TRUE(arm->getAnimation()->isComplete());
    shoot();
    // A quarter turn clockwise about the pivot at (100, 600) points the arm down: the upper bone
    // covers y 560 to 600 and the hand 540 to 560. At opacity 128 red over black reads about 128.
    // The flag's pivot is its lower left corner at (300, 600), so it covers x 300 to 320 and y 600
    // to 610; centred instead, it would cover (292, 597) and miss (317, 608).
    expectPixels({
        {"upper bone turned a quarter clockwise", 100, 580, kWhite},
        {"the hand follows its parent", 100, 550, Rgba{128, 0, 0, 255}},
        {"where the bone was", 120, 600, kBlack},
        {"a display a key frame brings sits on the bone's pivot", 317, 608, kRed},
        {"not centred on the bone", 292, 597, kBlack},
    });
}

INSTANTIATE_TEST_SUITE_P(Renderers, WidgetPixelsTest,
                         ::testing::Values(Drawing::Sdl, Drawing::Software),
                         [](const ::testing::TestParamInfo<Drawing>& info) {
                             // The word becomes the end of the test's name, so a filter can pick
                             // one drawing path.
                             return info.param == Drawing::Sdl ? "Sdl" : "Software";
                         });

// Headless runs count what they would draw: content a scroll view has moved out of
// sight is not drawn, so it is not counted either.
class CountedWidgets : public StageFixture {};

TEST_F(CountedWidgets, ClippedAwayWidgetsAreNotCountedAsDrawn) {
    gb::sdl::installCodecs();
    gbtest::writePng(pathOf("white.png"), 10, 10, [](int, int) { return kWhite; });
    gb::CountingRenderer counting;
    director->setRenderer(&counting);
    gb::UILayer* layer = gb::UILayer::create();
    scene->addChild(layer);
    gb::Widget* root = gb::UILayoutReader::load(write("list/list.ExportJson", R"(
      {"root": {"type": "Panel", "width": 480, "height": 800, "children": [
        {"type": "ScrollView", "name": "list", "x": 100, "y": 100, "width": 100, "height": 100,
         "innerHeight": 300, "children": [
          {"type": "ImageView", "x": 50, "y": 290, "image": "white.png"},
          {"type": "ImageView", "x": 50, "y": 201, "image": "white.png"},
          {"type": "ImageView", "x": 50, "y": 150, "image": "white.png"},
          {"type": "ImageView", "x": 50, "y": 10, "image": "white.png"}]}]}})"));
    ASSERT_NE(root, nullptr);
    layer->addWidget(root);

    frames(1);
    // The list shows y 100 to 200 with its container at -200. The images land at y 190, 101, 50
    // and -90; the one at 101 reaches from 96 to 106, and being partly visible is enough to count.
    // The panel and the list have no fill, so they add nothing.
    EXPECT_EQ(counting.lastFrameStats().quads, 2) << "the top one and the one across the edge";
    static_cast<gb::UIScrollView*>(root->findByName("list"))->jumpToBottom();
    frames(1);
    // At the bottom the container sits at 0 and the images land at 390, 301, 250 and 110, of which
    // only the last is inside.
    EXPECT_EQ(counting.lastFrameStats().quads, 1) << "only the bottom one";
    // The counting renderer is a local variable, while the fixture's TearDown still runs the main
    // loop after this function has returned.
    director->setRenderer(nullptr);
    gb::TextureCache::destroyInstance();
}

}  // namespace
