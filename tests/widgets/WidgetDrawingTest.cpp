/*
 * Checks which quads widgets and particles hand to the renderer, without reading any pixels back.
 * A recording renderer takes the place of a real one in the director; each test builds nodes, runs
 * frames through the fixture and then looks at the quads of the last frame. Screen positions and
 * texture coordinates are compared separately, so a bar cut to the right width but sampling the
 * wrong part of its picture still fails.
 */
#include <cmath>

#include "engine/particles/ParticleSystem.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/sprites/SpriteFrame.h"
#include "engine/sprites/SpriteFrameCache.h"
#include "engine/ui/UILoadingBar.h"
#include "engine/ui/UIPanel.h"

#include "StageFixture.h"

namespace {

// Keeps every quad of the last frame.
class RecordingRenderer : public gb::Renderer {
  public:
    struct Quad {
        const gb::Texture2D* texture;
        gb::QuadVertex corners[4];
        gb::BlendMode blend;
    };
    // Clearing at the start of a frame, not at its end, leaves the quads readable once frames()
    // returns; after several frames only the last one's remain.
    void beginFrame(int, int, const gb::Color4F&) override { quads.clear(); }
    void endFrame() override {}
    void drawQuad(const gb::Texture2D* texture, const gb::QuadVertex (&corners)[4],
                  gb::BlendMode blend) override {
        Quad quad{texture, {}, blend};
        // A built-in array cannot be copied whole from the reference, so the corners go over one
        // by one and the caller's array need not outlive the call.
        for (int i = 0; i < 4; ++i) quad.corners[i] = corners[i];
        quads.push_back(quad);
    }
    std::vector<Quad> quads;
};

class WidgetDrawingTest : public StageFixture {
  protected:
    void SetUp() override {
        StageFixture::SetUp();
        director->setRenderer(&renderer);
        // A 100 x 10 picture registered as a sprite frame; no image files needed.
        gb::Texture2D* texture =
            gb::TextureCache::getInstance()->addImage(gb::Image(100, 10), "bar-test");
        ASSERT_NE(texture, nullptr);
        gb::SpriteFrameCache::getInstance()->addSpriteFrame(
            gb::SpriteFrame::createWithTexture(texture), "bar.png");
    }
    void TearDown() override {
        // The renderer is a member of this fixture, so the director lets go of it before the base
        // class runs its closing pass of the main loop.
        director->setRenderer(nullptr);
        gb::SpriteFrameCache::getInstance()->removeSpriteFrameByName("bar.png");
        StageFixture::TearDown();
    }

    // Smallest and largest x of the quad's corners, on screen or in the texture.
    static std::pair<float, float> spanX(const RecordingRenderer::Quad& q, bool texture = false) {
        // The start values lie far beyond the coordinates used here, so the first corner replaces
        // both and the order of the corners does not matter.
        float low = 1e9f, high = -1e9f;
        for (const gb::QuadVertex& corner : q.corners) {
            float x = texture ? corner.texCoord.x : corner.position.x;
            low = std::min(low, x);
            high = std::max(high, x);
        }
        return {low, high};
    }

    RecordingRenderer renderer;
};

TEST_F(WidgetDrawingTest, LoadingBarShowsItsShareFromTheChosenSide) {
    struct Case {
        float percent;
        gb::UILoadingBar::Direction direction;
        float fromX, toX, fromU, toU;
    };
    using D = gb::UILoadingBar::Direction;
    // At 40 percent the 100-wide picture keeps x 0 to 40 with u 0 to 0.4; filled from the right it
    // keeps x 60 to 100 with u 0.6 to 1. The picture is cropped, not squeezed.
    const Case cases[] = {
        {40, D::LeftToRight, 0, 40, 0, 0.4f},
        {40, D::RightToLeft, 60, 100, 0.6f, 1},
        {100, D::LeftToRight, 0, 100, 0, 1},
        {250, D::LeftToRight, 0, 100, 0, 1},  // clamped
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.percent);
        gb::UILoadingBar* bar = gb::UILoadingBar::create();
        bar->loadTexture("bar.png", true);
        bar->setAnchorPoint(gb::Vec2(0, 0));
        bar->setDirection(c.direction);
        bar->setPercent(c.percent);
        scene->addChild(bar);
        frames(1);
        ASSERT_EQ(renderer.quads.size(), 1u);
        const auto& quad = renderer.quads[0];
        EXPECT_NEAR(spanX(quad).first, c.fromX, 1e-3);
        EXPECT_NEAR(spanX(quad).second, c.toX, 1e-3);
        EXPECT_NEAR(spanX(quad, true).first, c.fromU, 1e-3);
        EXPECT_NEAR(spanX(quad, true).second, c.toU, 1e-3);
        // A bar left in the scene would add its quad to the next case and break the check for
        // exactly one.
        bar->removeFromParent();
    }
    gb::UILoadingBar* empty = gb::UILoadingBar::create();
    empty->loadTexture("bar.png", true);
    // At zero percent the bar must send no quad at all, not one of zero width.
    empty->setPercent(0);
    scene->addChild(empty);
    frames(1);
    EXPECT_TRUE(renderer.quads.empty());
}

TEST_F(WidgetDrawingTest, PanelFillAndAdditiveParticlesReachTheRenderer) {
    gb::UIPanel* panel = gb::UIPanel::create();
    panel->setContentSize(gb::Size(50, 20));
    panel->setBackgroundColor(gb::Color3B(255, 0, 0), 128);
    scene->addChild(panel);

    gb::ParticleData data;
    data.texture = "bar.png";
    data.textureIsFrame = true;
    // The high rate fills all five places within the two frames run below, and the long life keeps
    // any particle from dying before the count.
    data.maxParticles = 5;
    data.life = 10;
    data.emissionRate = 300;
    data.startSize = 4;
    data.additive = true;
    gb::ParticleSystem* system = gb::ParticleSystem::createWithData(data);
    scene->addChild(system, 1);
    frames(2);

    // One panel fill plus five particles. The particles were added at order 1, above the panel's
    // default, so the panel's untextured quad comes first.
    ASSERT_EQ(renderer.quads.size(), 6u);
    EXPECT_EQ(renderer.quads[0].texture, nullptr);
    EXPECT_EQ(renderer.quads[0].corners[0].color.a, 128);
    EXPECT_NEAR(spanX(renderer.quads[0]).second, 50.0f, 1e-3);
    for (size_t i = 1; i < renderer.quads.size(); ++i) {
        EXPECT_EQ(renderer.quads[i].blend, gb::BlendMode::Additive);
        EXPECT_NE(renderer.quads[i].texture, nullptr);
    }
}

}  // namespace
