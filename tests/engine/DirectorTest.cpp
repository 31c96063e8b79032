/*
 * Checks how the director maps the frame to design units and how it moves scenes on and off stage.
 * Scene changes are requests: the tests make one, step a frame, and then look at the running
 * scene. The scenes write their lifecycle calls to a log shared by the fixture, so the order
 * across two scenes can be compared as one list. The rest covers drawing, pausing and ending the
 * director in the middle of a frame.
 */
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/actions/Actions.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/Renderer.h"
#include "engine/director/TransitionFade.h"

using namespace gb;

namespace {

class DirectorTest : public EngineFixture {
  protected:
    // Outlives the scenes, which log until TearDown ends them.
    std::vector<std::string> log;
};

TEST_F(DirectorTest, FixedWidthFitsTheDesignWidthToTheFrame) {
    struct Case {
        float frameW, frameH;
        float visibleW, visibleH;
    };
    // The width is always 480 and the height follows the frame's shape: for 1080x2160 it is 2160 *
    // 480 / 1080 = 960, and for 768x1024 it is 640. The design height of 800 comes out only where
    // the shape matches it.
    for (const Case c :
         {Case{720, 1200, 480, 800}, Case{1080, 2160, 480, 960}, Case{480, 800, 480, 800},
          Case{720, 1440, 480, 960}, Case{768, 1024, 480, 640}}) {
        SCOPED_TRACE(testing::Message() << c.frameW << "x" << c.frameH);
        director->setFrameSize(c.frameW, c.frameH);
        director->setDesignResolutionSize(480, 800, ResolutionPolicy::FixedWidth);
        EXPECT_EQ(director->getVisibleSize(), Size(c.visibleW, c.visibleH));
        EXPECT_EQ(director->getWinSize(), Size(c.visibleW, c.visibleH));
        EXPECT_EQ(director->getVisibleOrigin(), Vec2(0.f, 0.f));
        // The bottom-left pixel row is design y 0; the top is the visible height.
        EXPECT_EQ(director->convertFrameToDesign(Vec2(0.f, c.frameH)), Vec2(0.f, 0.f));
        // Frame y runs downwards and design y upwards, so frame y 0 is the top edge. The scaled
        // result may be rounded, hence the float comparison.
        const Vec2 topRight = director->convertFrameToDesign(Vec2(c.frameW, 0.f));
        EXPECT_FLOAT_EQ(topRight.x, c.visibleW);
        EXPECT_FLOAT_EQ(topRight.y, c.visibleH);
    }
}

// Logs each lifecycle call before passing it on to Scene, so its entry comes ahead of anything the
// base call sets off. The constructor calls init itself because these scenes are made with new.
class LifeScene : public Scene {
  public:
    LifeScene(std::string name, std::vector<std::string>* log) : name_(std::move(name)), log_(log) {
        init();
    }
    void onEnter() override {
        log_->push_back("+" + name_);
        Scene::onEnter();
    }
    void onEnterTransitionDidFinish() override {
        log_->push_back("ready " + name_);
        Scene::onEnterTransitionDidFinish();
    }
    void onExit() override {
        log_->push_back("-" + name_);
        Scene::onExit();
    }
    void cleanup() override {
        log_->push_back("clean " + name_);
        Scene::cleanup();
    }

  private:
    std::string name_;
    std::vector<std::string>* log_;
};

// Autorelease leaves the caller without a reference of its own, so the scene has to be handed to
// the director to stay alive.
LifeScene* makeScene(const char* name, std::vector<std::string>* log) {
    LifeScene* s = new LifeScene(name, log);
    s->autorelease();
    return s;
}

TEST_F(DirectorTest, ReplacePushAndPopSwitchScenesOnTheNextFrame) {
    LifeScene* map = makeScene("map", &log);
    director->replaceScene(map);
    EXPECT_EQ(director->getRunningScene(), scene) << "the switch waits for the frame";
    frames(1);
    EXPECT_EQ(director->getRunningScene(), map);
    LifeScene* level = makeScene("level", &log);
    director->pushScene(level);
    frames(1);
    director->popScene();
    frames(1);
    EXPECT_EQ(director->getRunningScene(), map);
    // The pushed-over map exits but is not cleaned, since it stays on the stack and enters again
    // later. The popped level is both exited and cleaned.
    EXPECT_EQ(log, (std::vector<std::string>{"+map", "ready map", "-map", "+level", "ready level",
                                             "-level", "clean level", "+map", "ready map"}));
    EXPECT_EQ(director->getSceneCount(), 1u);
}

TEST_F(DirectorTest, FadeTransitionHandsOverWhenItsTimeIsUp) {
    LifeScene* from = makeScene("from", &log);
    director->replaceScene(from);
    frames(1);
    // Drops the entries from bringing the first scene on stage, so the list below holds the
    // handover alone.
    log.clear();
    bool fromActionRan = false;
    from->runAction(Sequence::create(DelayTime::create(0.2f),
                                     CallFunc::create([&] { fromActionRan = true; }), nullptr));
    LifeScene* to = makeScene("to", &log);
    director->replaceScene(TransitionFade::create(0.5f, to));
    // This frame brings the transition on stage and does not count towards its 0.5 s. The handover
    // therefore comes on frame 31 of the test: 1 + 29 + 1.
    frames(1);
    ASSERT_NE(dynamic_cast<TransitionScene*>(director->getRunningScene()), nullptr);
    EXPECT_FALSE(director->getTouchDispatcher()->isDispatchEvents());
    frames(29);
    EXPECT_NE(director->getRunningScene(), to);
    EXPECT_TRUE(fromActionRan) << "the old scene lives on during the fade";
    frames(1);  // 0.5 s after the transition came on stage
    EXPECT_EQ(director->getRunningScene(), to);
    EXPECT_TRUE(director->getTouchDispatcher()->isDispatchEvents());
    // The new scene enters before the old one exits, so both are on stage during the fade. It is
    // told that it is ready only after the old scene has left.
    EXPECT_EQ(log, (std::vector<std::string>{"+to", "-from", "ready to", "clean from"}));
    EXPECT_TRUE(to->isVisible());
}

TEST_F(DirectorTest, AFrameDrawsThroughTheRendererAndPausingStopsTheWorld) {
    NullRenderer renderer;
    director->setRenderer(&renderer);
    Node* node = addNode();
    node->runAction(MoveBy::create(1.f, Vec2(60.f, 0.f)));
    frames(30);
    EXPECT_EQ(renderer.framesBegun(), 30u);
    EXPECT_EQ(renderer.framesEnded(), 30u);
    director->pause();
    // Neither drawing nor actions go on while paused: the frame count stays at 30 and the node
    // halfway, at 30 of 60.
    frames(30);
    EXPECT_EQ(renderer.framesBegun(), 30u);
    EXPECT_NEAR(node->getPositionX(), 30.f, 1e-3);
    director->resume();
    frames(30);
    EXPECT_EQ(node->getPositionX(), 60.f);
    // The renderer is a local of this test, and TearDown uses the director after it is gone, so
    // the director must let go of it here.
    director->setRenderer(nullptr);
}

TEST_F(DirectorTest, EndDuringAFrameWaitsForTheFrameToFinish) {
    LifeScene* s = makeScene("s", &log);
    director->replaceScene(s);
    frames(1);
    // The call comes from an action of the running scene, in the middle of that scene's own step.
    // Ending at once would tear down what is still being stepped.
    s->runAction(CallFunc::create([&] { director->end(); }));
    frames(1);
    EXPECT_EQ(director->getRunningScene(), nullptr);
    EXPECT_EQ(director->getSceneCount(), 0u);
    EXPECT_EQ(log.back(), "clean s");
}

}  // namespace
