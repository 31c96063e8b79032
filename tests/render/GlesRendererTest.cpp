// The OpenGL ES 2 renderer in a headless EGL context: it draws what the software renderer
// draws (within PixelMatch's tolerance), keeps its textures, and comes back whole after its
// context is destroyed and made anew.
#include <cstring>
#include <memory>

#include "MixedScene.h"
#include "PixelMatch.h"
#include "RenderFixture.h"
#include "backends/gles/EglHeadless.h"
#include "backends/gles/GlesRenderer.h"
#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/labels/LabelBMFont.h"
#include "engine/labels/LabelTTF.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Node.h"
#include "engine/sprites/Sprite.h"

namespace {

using gbtest::Rgba;

constexpr int kW = 320, kH = 240;

class GlesRendering : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string why;
        egl = gb::gles::EglHeadless::open(kW, kH, why);
        if (!egl) GTEST_SKIP() << "no OpenGL ES 2 through EGL here: " << why;
        gles = gb::gles::GlesRenderer::create();
        ASSERT_TRUE(gles) << "the shaders do not build";
        gbtest::writeMixedSceneImages(assets);
    }
    void TearDown() override {
        gles.reset();  // its textures go while the context is current
        egl.reset();
        gb::LabelBMFont::purgeCachedFonts();
        gb::TextureCache::destroyInstance();
    }

    gb::Node* scene() { return gbtest::mixedScene(); }
    void draw(gb::Renderer* renderer, gb::Node* root) {
        gbtest::drawMixedScene(renderer, root, kW, kH);
    }

    // One frame as the director runs it: drawn, then the autorelease pool drained.
    gb::Image glesFrame(gb::Node* root) {
        draw(gles.get(), root);
        gb::Image frame;
        EXPECT_TRUE(gles->readPixels(frame));
        gb::AutoreleasePool::getInstance().drain();
        return frame;
    }

    gbtest::TempAssets assets;
    std::unique_ptr<gb::gles::EglHeadless> egl;
    std::unique_ptr<gb::gles::GlesRenderer> gles;
};

bool blank(const gb::Image& frame) {
    for (int y = 0; y < frame.height; ++y)
        for (int x = 0; x < frame.width; ++x)
            if (std::memcmp(frame.at(x, y), frame.at(0, 0), 3) != 0) return false;
    return true;
}

TEST_F(GlesRendering, DrawsWhatTheSoftwareRendererDraws) {
    gb::Node* root = scene();
    root->retain();
    gb::SoftwareRenderer software;
    draw(&software, root);
    const gb::Image frame = glesFrame(root);
    EXPECT_TRUE(gbtest::framesMatch(frame, software.frame()));
    EXPECT_FALSE(blank(frame));
    // Runs batch the same way: one submission per run of texture and blend mode.
    EXPECT_EQ(gles->lastFrameStats().submissions, software.lastFrameStats().submissions);
    EXPECT_EQ(gles->lastFrameStats().quads, 6);
    root->release();
}

// One run of more quads than 16-bit indices reach still draws every one of them.
TEST_F(GlesRendering, ARunBeyondSixteenBitIndicesDrawsWhole) {
    gb::Node* root = gb::Node::create();
    root->retain();
    constexpr int kQuads = 20000;  // 80,000 vertices in one run
    for (int i = 0; i < kQuads; ++i) {
        gb::Sprite* s = gb::Sprite::create("dot.png");
        s->setAnchorPoint(gb::Vec2(0, 0));
        s->setPosition(float(i % 80) * 4, float(i / 80 % 60) * 4);
        root->addChild(s);
    }
    const gb::Image frame = glesFrame(root);
    EXPECT_EQ(gles->lastFrameStats().submissions, 1);
    int covered = 0;
    for (int y = 0; y < kH; y += 4)
        for (int x = 0; x < 280; x += 4) covered += frame.at(x, y)[2] == 255;  // the clip
    EXPECT_EQ(covered, 70 * 60);
    root->release();
}

// Once a file's texture is on the device its pixels go; the software renderer drawing it
// makes them again from the file, and each renderer still draws what it drew.
TEST_F(GlesRendering, UploadedFilesGiveUpTheirPixelsUntilDrawnInSoftware) {
    gb::Node* root = scene();
    root->retain();
    gb::SoftwareRenderer software;
    draw(&software, root);
    const gb::Image softwareBefore = software.frame();
    gb::Texture2D* grad = gb::TextureCache::getInstance()->getTextureForKey("grad.png");
    ASSERT_NE(grad, nullptr);
    EXPECT_TRUE(grad->pixelsMade());
    const gb::Image glesBefore = glesFrame(root);
    EXPECT_FALSE(grad->pixelsMade());
    EXPECT_EQ(glesFrame(root).pixels, glesBefore.pixels);
    EXPECT_FALSE(grad->pixelsMade()) << "drawn from the device copy";

    gb::SoftwareRenderer again;
    draw(&again, root);
    EXPECT_TRUE(grad->pixelsMade());
    EXPECT_EQ(again.frame().pixels, softwareBefore.pixels);
    root->release();
}

// A texture is uploaded once and kept while it lives; its device copy goes with it. A
// label's texture is made again only when its text changes.
TEST_F(GlesRendering, TexturesAreUploadedOnceAndFreedWithTheirOwner) {
    gb::Node* root = gb::Node::create();
    root->retain();
    root->addChild(gbtest::mixedSprite("grad.png", 50, 50, 0, 1, 1));
    root->addChild(gbtest::mixedSprite("grad.png", 90, 50, 0, 1, 1));
    gb::Sprite* dot = gbtest::mixedSprite("dot.png", 130, 50, 0, 1, 1);
    root->addChild(dot);
    glesFrame(root);
    EXPECT_EQ(gles->uploadedTextures(), 2u);
    glesFrame(root);
    EXPECT_EQ(gles->uploadedTextures(), 2u);

    root->removeChild(dot, true);
    gb::TextureCache::getInstance()->removeTextureForKey("dot.png");
    glesFrame(root);
    EXPECT_EQ(gles->uploadedTextures(), 1u);

    gb::LabelTTF* label = gb::LabelTTF::create("1200", "", 20);
    if (!label->getTexture()) GTEST_SKIP() << "no text rasterizer here";
    root->addChild(label);
    label->setPosition(200, 120);
    glesFrame(root);
    gb::Texture2D* first = label->getTexture();
    const uint64_t firstSerial = first->serial();
    label->setString("1200");
    glesFrame(root);
    EXPECT_EQ(label->getTexture()->serial(), firstSerial) << "same text, same texture";
    label->setString("1250");
    glesFrame(root);
    EXPECT_NE(label->getTexture()->serial(), firstSerial);
    EXPECT_EQ(gles->uploadedTextures(), 2u) << "the old text's copy went with its texture";
    root->release();
}

// The context dies under a running scene and a new one is made: the frame drawn after the
// renderer and every texture have been made again is the frame drawn before. Files are read
// again (a file changed in between shows its new pixels) and labels drawn again.
TEST_F(GlesRendering, ALostContextComesBackWhole) {
    gb::Node* root = scene();
    root->retain();
    gb::LabelTTF* label = gb::LabelTTF::create("Level 7", "", 24);
    label->setPosition(160, 215);
    root->addChild(label);
    const gb::Image before = glesFrame(root);
    ASSERT_FALSE(blank(before));

    ASSERT_TRUE(egl->recreateContext());
    gles->contextRecreated();
    const int reloaded = gb::Texture2D::reloadAllFromSources();
    EXPECT_GE(reloaded, label->getTexture() ? 4 : 3);  // three files and the label
    EXPECT_EQ(gles->uploadedTextures(), 0u) << "no copy of the old context is kept";
    const gb::Image after = glesFrame(root);
    EXPECT_EQ(after.pixels, before.pixels) << gbtest::framesMatch(after, before);

    // A file changed while the context was away: the next recreation reads the new pixels.
    gbtest::writePng(assets.path("dot.png"), 4, 4, [](int, int) { return Rgba{255, 0, 0, 255}; });
    ASSERT_TRUE(egl->recreateContext());
    gles->contextRecreated();
    gb::Texture2D::reloadAllFromSources();
    const gb::Image changed = glesFrame(root);
    const uint8_t* centre = changed.at(200, kH - 180);
    EXPECT_GT(centre[0], centre[2]) << "the dot is drawn from the file as it is now";
    root->release();
}

}  // namespace
