// Consecutive quads of one texture and blend mode reach the device as one submission;
// the counts of the last frame show in the dump.
#include "RenderFixture.h"
#include "backends/sdl/SdlRenderer.h"
#include "engine/director/Director.h"
#include "engine/labels/LabelAtlas.h"
#include "engine/platform/StateDump.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "engine/sprites/Sprite.h"
#include "engine/sprites/SpriteBatchNode.h"

namespace {

TEST(Batching, OneSubmissionPerRunOfTextureAndBlend) {
    gbtest::TempAssets assets;
    for (const char* name : {"a.png", "b.png", "digits.png"})
        gbtest::writePng(assets.path(name), 30, 10, [](int, int) {
            return gbtest::Rgba{9, 9, 9, 255};
        });
    auto renderer = gb::sdl::SdlRenderer::createOffscreen(480, 800);
    ASSERT_TRUE(renderer);
    gb::Director* director = gb::Director::getInstance();
    director->setRenderer(renderer.get());
    gb::BatchRenderer::installDumpSection();

    gb::Scene* scene = gb::Scene::create();
    auto add = [&](gb::Node* parent, const char* file, int count, bool additive) {
        for (int i = 0; i < count; ++i) {
            gb::Sprite* s = gb::Sprite::create(file);
            s->setPosition(20.f + i, 30);
            s->setBlendAdditive(additive);
            parent->addChild(s);
        }
    };
    gb::SpriteBatchNode* batch = gb::SpriteBatchNode::create("a.png");
    scene->addChild(batch);
    add(batch, "a.png", 5, false);                                               // run 1
    add(scene, "b.png", 3, false);                                               // run 2
    add(scene, "a.png", 2, true);                                                // run 3
    scene->addChild(gb::LabelAtlas::create("0120", "digits.png", 10, 10, '0'));  // run 4
    gb::Sprite* hidden = gb::Sprite::create("b.png");
    hidden->setVisible(false);  // draws nothing, so it does not split the next run
    scene->addChild(hidden);
    add(scene, "digits.png", 2, false);  // same texture as the label: still run 4
    gb::Sprite* clear = gb::Sprite::create("a.png");
    clear->setOpacity(0);  // nothing to see, nothing sent
    scene->addChild(clear);

    director->replaceScene(scene);
    director->mainLoop(1.0f / 60);
    director->mainLoop(1.0f / 60);  // two frames: counts are per frame, not summed
    EXPECT_EQ(renderer->lastFrameStats().submissions, 4);
    EXPECT_EQ(renderer->lastFrameStats().quads, 5 + 3 + 2 + 4 + 2);
    Json::Value render = gb::StateDump::collectSections()["render"];
    EXPECT_EQ(render["submissions"].asInt(), 4);
    EXPECT_EQ(render["quads"].asInt(), 16);

    director->replaceScene(gb::Scene::create());
    director->mainLoop(1.0f / 60);
    director->setRenderer(nullptr);
    gb::StateDump::removeSection("render");
    gb::TextureCache::destroyInstance();
}

}  // namespace
