/*
 * Drives a kbMainControl over an empty running scene and checks which popups, levels and shop
 * pages it puts there. The fixture installs its controller as the shared instance and runs one
 * frame, so that the scene is the running one before a test body starts. The tests then ask the
 * controller for a layer and look for it by pointer or by tag, stepping frames by hand where a
 * popup closes with an animation. The ScreenFit tests at the end use no controller; they check the
 * design area fitted to a frame size and the whole-number touch height.
 */
#include "FrameFixture.h"

#include "screens/finish/GameFinishLayer.h"
#include "level/GameLayer.h"
#include "common/PopupTags.h"
#include "control/kbMainControl.h"
#include "screens/shop/ShoopLayer.h"
#include "common/VisibleRect.h"
#include "level/kbGameLayer.h"
#include "screens/popups/kbPauseLayer.h"
#include "common/wmAutoFitControl.h"
#include <algorithm>

#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/scene/Scene.h"

namespace {
// A controller over a running empty scene, without the loading screen.
struct ControllerTest : FreshStoreTest {
    kbMainControl control;
    gb::Scene* scene = nullptr;
    gb::Director* director = gb::Director::getInstance();
    void SetUp() override {
        FreshStoreTest::SetUp();
        kbMainControl::setInst(&control);
        scene = gb::Scene::create();
        director->runWithScene(scene);
        // One frame makes the new scene the running one, which the assertion below confirms. A
        // fatal failure inside SetUp keeps gtest from running the test body, so the bodies can
        // rely on the scene.
        director->mainLoop(1.0f / 60);
        ASSERT_EQ(director->getRunningScene(), scene);
    }
    // The director ends and gets one more frame while the controller is still installed. The
    // shared pointer is then cleared, because control is a member of the fixture and is destroyed
    // with it.
    void TearDown() override {
        director->end();
        director->mainLoop(1.0f / 60);
        kbMainControl::setInst(nullptr);
        FreshStoreTest::TearDown();
    }
    // A bare layer is enough here, since the controller's view queries are tested by tag.
    void addTagged(int tag) { scene->addChild(gb::Layer::create(), 10, tag); }
    // Popups leave with a short closing animation.
    void runFrames(int frames = 12) {
        // Twelve frames of 1/60 s make 0.2 s of simulated time.
        for (int i = 0; i < frames; ++i) director->mainLoop(1.0f / 60);
    }
};
}  // namespace

TEST_F(ControllerTest, OnlyTags117To199CountAsOtherViews) {
    // 116 and 200 sit directly outside the range on either side. All five layers stay in the
    // scene, so the checks in the next loop turn true through the one tag added there.
    for (int tag : {111, 112, 113, 116, 200}) addTagged(tag);
    EXPECT_FALSE(control.isShowingOtherView());
    EXPECT_TRUE(control.isShowingView(116));
    for (int tag : {117, 199}) {
        addTagged(tag);
        EXPECT_TRUE(control.isShowingOtherView()) << tag;
        // Without the removal, 117 would still be present and hide a failure for 199.
        scene->removeChildByTag(tag);
    }
}

TEST_F(ControllerTest, TwoQuickPauseRequestsLeaveOnePopup) {
    kbPauseLayer* first = control.addPauseLayer();
    kbPauseLayer* second = control.addPauseLayer();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, second);
    int count = 0;
    // The children are counted one by one because isShowingView answers yes or no and could not
    // tell one popup from two.
    for (gb::Node* child : scene->getChildren()) count += child->getTag() == kPauseLayerTag;
    EXPECT_EQ(count, 1);
    control.removePauseLayer();
    runFrames();
    EXPECT_FALSE(control.isShowingView(kPauseLayerTag));
    control.removePauseLayer();  // nothing left: no effect
}

TEST_F(ControllerTest, EmptyTutorialRecordsShowNothing) {
    // A default record must give a null layer and also leave no node in the scene and no guide id
    // behind.
    EXPECT_EQ(control.addGuideLayer(TutorialData()), nullptr);
    EXPECT_EQ(control.addNewPropOwnedLayer(TutorialData()), nullptr);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    EXPECT_EQ(control.getGuidingId(), 0);

    TutorialData record;
    // The id alone turns the empty record into one that opens a guide, and getGuidingId then
    // reports that same id.
    record.GuideID = 58;
    ASSERT_NE(control.addGuideLayer(record), nullptr);
    EXPECT_EQ(control.getGuidingId(), 58);
}

TEST_F(ControllerTest, OnlySignInCallsChangeTheSignState) {
    GameFinishLayer* finish = control.addFinishLayer();
    ASSERT_NE(finish, nullptr);
    // The sign starts at 1 so that a change to 0 can be seen. Kinds 1, 2 and -1 must leave it
    // alone; kind 0 with a zero argument sets it to 0.
    finish->setSign(1);
    for (int kind : {1, 2, -1}) {
        EXPECT_EQ(control.onJavaCall(kind, 0, 0), 0);
        EXPECT_EQ(finish->getSign(), 1) << kind;
    }
    control.onJavaCall(0, 0, 0);
    EXPECT_EQ(finish->getSign(), 0);
}

TEST_F(ControllerTest, LeaderboardNeighboursAreBoundedInNumberAndLength) {
    // 20000 calls with three strings of 100000 bytes would add up to about 6 GB if they were kept
    // uncut, so both the number of entries and the length of each text need a limit.
    const std::string huge(100000, 'n');
    // Throws away lines logged earlier, so the count further down covers this loop alone.
    gb::LogCapture::take();
    for (int i = 0; i < 20000; ++i)
        control.onJavaCallLeaderBoard(huge.c_str(), huge.c_str(), "100", huge.c_str(), 0);
    const auto& players = control.getAroundPlayers();
    ASSERT_EQ(players.size(), kbMainControl::kMaxAroundPlayers);
    EXPECT_EQ(players.front()->name.size(), kbMainControl::kMaxLeaderBoardText);
    EXPECT_EQ(players.back()->extra.size(), kbMainControl::kMaxLeaderBoardText);
    EXPECT_EQ(players.back()->score, "100");
    // However many neighbours are refused, one "dropped" line is expected, so a flood of calls
    // does not flood the log too.
    const auto lines = gb::LogCapture::take();
    EXPECT_EQ(
        std::count_if(lines.begin(), lines.end(),
                      [](const std::string& l) { return l.find("dropped") != std::string::npos; }),
        1);
    control.clearAroundPlayers();
    control.onJavaCallLeaderBoard("near", "", "7", "", 1);
    EXPECT_EQ(control.getAroundPlayers().size(), 1u) << "a cleared list takes neighbours again";
}

TEST_F(ControllerTest, ShopRequestsRetargetTheOpenShop) {
    // The second request asks for another view and for level 0. The open shop is returned and
    // switches its view, but keeps level 4 from the first request.
    ShoopLayer* shop = control.addShoopLayer(SHOP_VIEW_PRELEVEL, 4, -1);
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(control.addShoopLayer(SHOP_VIEW_SUIT, 0, -1), shop);
    EXPECT_EQ(shop->getView(), SHOP_VIEW_SUIT);
    EXPECT_EQ(shop->getLevel(), 4);
    EXPECT_TRUE(control.isShowingOtherView());
}

TEST_F(ControllerTest, StartingALevelClearsLeftoverFinishAndPausePopups) {
    struct Case {
        bool finished, paused;
    };
    for (const Case& c : {Case{true, false}, Case{false, true}, Case{true, true}}) {
        // Both popups are added in every round, so a round also shows what must stay: with
        // finished set and paused clear, the finish popup goes and the pause popup remains.
        control.addFinishLayer();
        control.addPauseLayer();
        auto* level = new kbGameLayer();
        level->autorelease();
        // The level gets no parent in this test, so after autorelease this guard is the reference
        // the test itself holds.
        gb::RefGuard keep(level);  // across the frames of the close
        ASSERT_TRUE(level->init());
        level->m_isFinished = c.finished;
        level->m_isPaused = c.paused;
        level->startGame();
        runFrames();
        EXPECT_EQ(control.isShowingView(kFinishLayerTag), !c.finished);
        EXPECT_EQ(control.isShowingView(kPauseLayerTag), !c.paused);
        EXPECT_FALSE(level->m_isFinished || level->m_isPaused);
        // Removes the popup that was rightly left standing, so the next round starts from an empty
        // scene.
        scene->removeAllChildren();
    }
}

TEST_F(ControllerTest, LevelBackKeyFollowsThePopupsAndTheLevelState) {
    // Records the calls of the back key in order. The overrides do not call the base class, so the
    // level's own pause and resume work does not run here.
    struct Level : kbGameLayer {
        std::vector<std::string> calls;
        void pause(gb::Ref* sender, int event) override {
            // The back key has to pass a null sender and event 2; other arguments are recorded as
            // "pause?" and fail the comparison.
            calls.push_back(sender == nullptr && event == 2 ? "pause" : "pause?");
        }
        void resume() override { calls.push_back("resume"); }
    };
    enum Setup { kPlain, kOtherView, kFinished, kPaused, kGuide };
    struct Case {
        Setup setup;
        std::vector<std::string> calls;
        bool pausePopupAfter;
    };
    // A plain level is paused and gets the pause popup. As the overridden pause() merely records,
    // that popup has to come from the key handling itself. A paused level resumes and loses its
    // popup, while another view, a finished level or a guide swallows the key.
    const Case cases[] = {
        {kPlain, {"pause"}, true},    {kOtherView, {}, false}, {kFinished, {}, false},
        {kPaused, {"resume"}, false}, {kGuide, {}, false},
    };
    for (const Case& c : cases) {
        auto* level = new Level();
        level->autorelease();
        ASSERT_TRUE(level->init());
        scene->addChild(level);
        level->calls.clear();  // entering the stage resumes the node
        TutorialData guide;
        guide.GuideID = 3;
        if (c.setup == kOtherView) addTagged(kSettingLayerTag);
        if (c.setup == kFinished) level->m_isFinished = true;
        // A paused level has both the flag and the popup, so both are set up before the key is
        // sent.
        if (c.setup == kPaused) {
            control.addPauseLayer();
            level->m_isPaused = true;
        }
        if (c.setup == kGuide) control.addGuideLayer(guide);

        level->keyBackClicked();
        runFrames();
        EXPECT_EQ(level->calls, c.calls) << c.setup;
        EXPECT_EQ(control.isShowingView(kPauseLayerTag), c.pausePopupAfter) << c.setup;
        scene->removeAllChildren();
    }
}

TEST_F(ControllerTest, LevelLayerIsInitialisedOnceByTheSceneBuilder) {
    // The layer is made but not yet initialised: GameLayer::getInstance() stays null until the
    // scene builder has called init(), which keeps init() from running twice.
    kbGameLayer* made = control.createGameLayer();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(GameLayer::getInstance(), nullptr) << "creating must leave init() to the builder";

    // The returned scene is a transition. The level layer hangs under getGameScene(), which is why
    // its parent is compared with that and not with the transition.
    gb::Scene* transition = control.createGameScene();
    ASSERT_NE(transition, nullptr);
    ASSERT_NE(control.getGameLayer(), nullptr);
    EXPECT_EQ(control.getGameLayer(), GameLayer::getInstance());
    EXPECT_EQ(control.getGameLayer()->getParent(), control.getGameScene());
}

TEST(ScreenFit, VisibleDesignAreaFollowsTheFrame) {
    struct Case {
        float frameW, frameH, visibleW, visibleH, scaleY;
    };
    // The width always fills 480 units and the height follows. For 1080 x 2160 the width scale is
    // 1080 / 480 = 2.25, so 2160 / 2.25 = 960 units are visible, while scaleY is 2160 / 800 = 2.7.
    // At 720 x 1200 both scales are 1.5 and the area is 480 x 800.
    const Case cases[] = {
        {720, 1200, 480, 800, 1.5f}, {1080, 2160, 480, 960, 2.7f}, {720, 1440, 480, 960, 1.8f}};
    auto* director = gb::Director::getInstance();
    for (const Case& c : cases) {
        director->setFrameSize(c.frameW, c.frameH);
        wmAutoFitControl fit;
        fit.setMode(1);
        // Reset after the frame size has changed, so that no rectangle from the previous case is
        // carried over.
        VisibleRect::reset();
        EXPECT_FLOAT_EQ(VisibleRect::getVisibleRect().size.width, c.visibleW);
        EXPECT_FLOAT_EQ(VisibleRect::getVisibleRect().size.height, c.visibleH);
        EXPECT_FLOAT_EQ(VisibleRect::top().y, c.visibleH);
        EXPECT_FLOAT_EQ(VisibleRect::center().x, c.visibleW / 2);
        EXPECT_FLOAT_EQ(fit.getScaleY(), c.scaleY);
    }
    VisibleRect::reset();
}

TEST(ScreenFit, TouchesKeepXAndGetAWholeY) {
    wmAutoFitControl fit;
    float x = 12.75f, y = 301.9f;
    // Both coordinates are changed in place. The height is cut, not rounded: 301.9 becomes 301,
    // while x keeps its fraction.
    fit.getScreenXYByOffset(x, y);
    EXPECT_FLOAT_EQ(x, 12.75f);
    EXPECT_FLOAT_EQ(y, 301.0f);
}
