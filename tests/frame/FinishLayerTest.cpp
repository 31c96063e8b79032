/*
 * Plays the level-end popup through its win, lose and continue views on the shipped layouts and
 * checks gold, power, sounds, routes and pictures. The fixture loads assets and profile, installs
 * a prepared controller and runs a scene with a level that merely records what the popup asks of
 * it. A test opens a view through a helper, steps simulated time, taps widgets by name and then
 * reads labels, profile, host calls, audio calls or the level's list. Time moves only when frames
 * are stepped, so countdowns and star timers follow the test and not the clock.
 */
#include "FrameFixture.h"
#include "ScreenBox.h"

#include <SDL_image.h>

#include <algorithm>
#include <string>
#include <vector>

#include "profile/GameConfig.h"
#include "screens/finish/GameFinishLayer.h"
#include "control/kbMainControl.h"
#include "profile/GlobalData.h"
#include "common/PopupTags.h"
#include "screens/shop/ShoopLayer.h"
#include "level/kbGameLayer.h"
#include "screens/map/kbStartScene.h"
#include "common/wmAutoFitControl.h"
#include "common/wmGameSound.h"
#include "backends/sdl/OffscreenCapture.h"
#include "backends/sdl/SdlCodecs.h"
#include "engine/animation/ArmatureDataManager.h"
#include "engine/director/Director.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/HostCall.h"
#include "engine/platform/StateDump.h"
#include "engine/scene/Scene.h"
#include "engine/sprites/SpriteFrameCache.h"
#include "engine/storage/SettingsStore.h"
#include "engine/ui/UITextWidget.h"
#include "engine/ui/Widget.h"
#include "screens/popups/PayNotice.h"

namespace {
// The controller's configuration from the shipped asset tree, without the
// loading screen.
struct TestControl : kbMainControl {
    // Can be called again: EachButtonTakesItsRoute does so after changing the stored highest
    // level, so that a new configuration is built from the store.
    void prepare() {
        m_config = createConfig();
        fitScreen();
    }
};

// What the level does when the popup calls back: recorded, nothing more.
struct FakeLevel : kbGameLayer {
    // Names of the calls in the order they came, so a test can check both that a call happened and
    // that it happened once.
    std::vector<std::string> calls;
    void closeGoOn() override { calls.push_back("closeGoOn"); }
    void hitDead() override { calls.push_back("hitDead"); }
    void revive() override { calls.push_back("revive"); }
    void addedBubbleGoOn() override { calls.push_back("addedBubbleGoOn"); }
};

// The level-end popup over a plain scene that holds a fake level.
struct FinishLayerTest : FreshStoreTest {
    gb::Director* director = gb::Director::getInstance();
    TestControl control;
    gb::Scene* scene = nullptr;
    // Held by the scene it was added to. When a test replaces the scene, it has to replace this
    // pointer as well.
    FakeLevel* level = nullptr;
    // Set by open() and not retained here, so it must not be used once the popup has left the
    // scene.
    GameFinishLayer* popup = nullptr;

    // The order matters: assets must be reachable before animations and sprite frames are read,
    // and the profile is reset before it is loaded, so that it comes from the fresh store. The
    // sound switches are reloaded after that, and the controller is prepared and installed before
    // a scene runs.
    void SetUp() override {
        FreshStoreTest::SetUp();
        useShippedAssets({"finishLayer/", "currentMissionInfoBar/", "shangdianUi/", "res/",
                          "xinshouyindaoUi/", "MainMapLayer/", "startLayer/"});
        for (const char* file : {"lose/lose.ExportJson", "qie/qie.ExportJson",
                                 "res/effect_minssion/stars/stars.ExportJson"})
            gb::ArmatureDataManager::getInstance()->addArmatureFile(file);
        gb::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("res/game_ui.plist");
        GlobalData::resetSingletonForTesting();
        GlobalData::getSingleton().loadUserData();
        wmGameSound::getInst()->reloadSwitches();
        control.prepare();
        kbMainControl::setInst(&control);
        scene = gb::Scene::create();
        level = new FakeLevel();
        level->autorelease();
        ASSERT_TRUE(level->init());
        scene->addChild(level);
        director->runWithScene(scene);
        step();
        // Drops the host calls made during set-up, because several tests expect an exact number of
        // them.
        gb::HostCall::takeRecorded();
    }
    // The scene is ended and stepped while the controller and the assets are still in place; after
    // that the shared pointer and the file search are put back.
    void TearDown() override {
        director->end();
        step();
        kbMainControl::setInst(nullptr);
        gb::FileUtils::instance().reset();
        FreshStoreTest::TearDown();
    }

    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) director->mainLoop(1.0f / 60);
    }
    // Turns seconds into whole frames. The added 0.5 rounds to the nearest frame, since a float
    // product just below a whole number would otherwise lose one: 0.4 s gives 24 frames and 8.5 s
    // gives 510.
    void seconds(float s) { step(static_cast<int>(s * 60 + 0.5f)); }

    GameFinishLayer* open() {
        popup = dynamic_cast<GameFinishLayer*>(control.addFinishLayer());
        EXPECT_NE(popup, nullptr);
        // The level's callbacks are attached before a view is loaded, so they are in place by the
        // time a button or the countdown needs them.
        if (popup) popup->setLevelCalls(level->popupCalls());
        return popup;
    }
    // Stores the result before the popup opens, then loads the view and hands it the data. setData
    // starts the star timers, so on return 0.4 s of them have passed and the first star is still
    // 0.1 s away.
    void openWin(int levelIndex, int score, int stars) {
        GameConfig::getInst()->storeWin(levelIndex, score, stars);
        open()->loadWinView();
        popup->setData(true, levelIndex, score, stars, levelIndex);
        seconds(0.4f);  // past the opening bounce
    }
    // Unlike a win, a lost level stores nothing beforehand; the popup gets a score of 120 and no
    // stars.
    void openLose(int levelIndex) {
        open()->loadLoseView();
        popup->setData(false, levelIndex, 120, 0, 0);
        seconds(0.4f);
    }
    // The continue views take no result, so setData is not called. The ten-second countdown has
    // already run for 0.4 s when this returns, which the times in the tests below include.
    void openContinue(FinishView view) {
        open();
        if (view == FinishView::GoOn)
            popup->loadGoOnView();
        else
            popup->loadDeadBubbleHittedView();
        seconds(0.4f);
    }

    std::string text(const char* name) {
        auto* label = dynamic_cast<gb::UITextWidget*>(popup->findWidget(name));
        // A missing or wrongly typed label gives a text that matches no expected value, so the
        // comparison fails with a readable message instead of a crash.
        return label ? label->getStringValue() : "<none>";
    }
    // Touches the middle of the widget through the touch dispatcher rather than calling its
    // handler, so layers above the popup and buttons that are switched off count as they do in
    // play. The assertion ends this helper alone; the calling test goes on.
    void tap(const char* name) {
        gb::Widget* widget = popup->findWidget(name);
        ASSERT_NE(widget, nullptr) << name;
        gb::Size size = widget->getContentSize();
        gb::Vec2 point = widget->convertToWorldSpace(gb::Vec2(size.width / 2, size.height / 2));
        director->getTouchDispatcher()->dispatch(gb::TouchPhase::Began, 1, point);
        director->getTouchDispatcher()->dispatch(gb::TouchPhase::Ended, 1, point);
    }
    bool popupShown() { return control.isShowingView(kFinishLayerTag); }
    int gold() { return GlobalData::getSingleton().getGlod(); }
    // The profile can only be changed here by a difference: going from 500 to 199 adds -301.
    void setGold(int amount) { GlobalData::getSingleton().addGold(amount - gold()); }
    // Grants the plain suit and the wanted one, then makes two separate choices: which suit the
    // animal wears and which animal plays. Both are needed, as the profile keeps them apart.
    void wear(ANIMAL_KINDS animal, SUIT_KINDS suit) {
        GlobalData::setAnimalOwn(animal, true, SUIT_PLAIN);
        GlobalData::setAnimalOwn(animal, true, suit);
        GlobalData& profile = GlobalData::getSingleton();
        profile.setSelectedSuitForAnimal(animal, suit);
        profile.setSelectedAnimal(animal, suit);
    }
    // Null while no scene runs or the running scene has no map layer, so a test can assert on the
    // result directly.
    kbStartScene* mapLayer() {
        gb::Scene* running = director->getRunningScene();
        return running ? dynamic_cast<kbStartScene*>(running->getChildByTag(kStartLayerTag))
                       : nullptr;
    }
};
}  // namespace

TEST_F(FinishLayerTest, WinPaysGoldByStarsWithTheSuitBonus) {
    struct Case {
        int stars;
        ANIMAL_KINDS animal;
        SUIT_KINDS suit;
        int gold;
        const char* bonus;  // the gold-bonus label, null when hidden
    };
    const Case cases[] = {
        {0, ANIMAL_PENGUIN, SUIT_PLAIN, 0, nullptr},
        {1, ANIMAL_PENGUIN, SUIT_PLAIN, 20, nullptr},
        {2, ANIMAL_LION, SUIT_SECOND, 34, "(+15%)"},  // 30 × 1.15 = 34.5, cut
        {3, ANIMAL_LION, SUIT_FIRST, 105, "(+5%)"},   // a float product gives 104
        {3, ANIMAL_CAT, SUIT_SECOND, 60, "(+20%)"},
        {0, ANIMAL_CAT, SUIT_SECOND, 0, nullptr},  // no gold, no bonus to show
    };
    LevelData* data = GameConfig::getInst()->getLevelData(11);
    ASSERT_NE(data, nullptr);
    // The coin values are written into the loaded level data, so the expected amounts do not
    // depend on the shipped numbers.
    data->coin_star1 = 20;
    data->coin_star2 = 30;
    data->coin_star3 = 100;
    for (const Case& c : cases) {
        // Packs the case into one number for the failure message, with the stars as the hundreds.
        SCOPED_TRACE(c.stars * 100 + c.animal * 10 + c.suit);
        // The cat case starts from 50 coins: 50 plus 20% is 60. The lion's three-star case starts
        // from 100: 100 plus 5% is 105.
        data->coin_star3 = c.animal == ANIMAL_CAT ? 50 : 100;
        wear(c.animal, c.suit);
        setGold(500);
        // Calls from the previous round are dropped, so exactly one report is expected further
        // down.
        gb::HostCall::takeRecorded();
        openWin(11, 4321, c.stars);
        EXPECT_EQ(gold(), 500 + c.gold);
        EXPECT_EQ(text("BitmapLabel_win_get_gold"), std::to_string(c.gold));
        gb::Widget* bonus = popup->findWidget("BitmapLabel_goldAdd_percentage");
        ASSERT_NE(bonus, nullptr);
        EXPECT_EQ(bonus->isVisible(), c.bonus != nullptr);
        if (c.bonus) {
            EXPECT_EQ(text("BitmapLabel_goldAdd_percentage"), c.bonus);
        }
        EXPECT_EQ(popup->dumpState()["gold"].asInt(), c.gold);

        seconds(3.5f);  // every star has flashed in
        // With two stars, stars 0 and 1 are visible and star 2 stays hidden.
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(popup->findWidget(("star_big_" + std::to_string(i)).c_str())->isVisible(),
                      i < c.stars)
                << "star " << i;
        EXPECT_EQ(text("BitmapLabel_win_get_score"), "4321");
        auto calls = gb::HostCall::takeRecorded();
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].method, "ExtrasEvents");
        // A win of level index 11 sends "121"; the lost level index 2 in the upgrade test sends
        // "32".
        EXPECT_EQ(calls[0].arguments, (std::vector<std::string>{"level_result", "121"}));
        popup->removeFromParent();
    }
}

TEST_F(FinishLayerTest, StarsFlashInOneAfterAnotherWithTheirSoundsThenTheWinGuide) {
    TutorialData guide;
    guide.GuideID = 3;
    guide.Level = 1;
    // The steps of openWin are written out here because the tutorial has to reach the popup before
    // setData is called.
    GameConfig::getInst()->storeWin(0, 900, 3);
    open()->loadWinView();
    popup->setTutorial(guide);
    popup->setData(true, 0, 900, 3, 0);
    seconds(0.4f);
    // Forgets the sounds of the opening, so the counts below start with the stars.
    takeAudioCalls();
    auto starVisible = [&](int i) {
        return popup->findWidget(("star_big_" + std::to_string(i)).c_str())->isVisible();
    };
    // Star i appears at 0.5 s × (i + 1) after setData; 0.4 s have passed.
    seconds(0.2f);
    // 0.6 s after setData: star 0 was due at 0.5 s, star 1 is due at 1.0 s.
    EXPECT_TRUE(starVisible(0));
    EXPECT_FALSE(starVisible(1));
    seconds(0.5f);
    // Now at 1.1 s, between star 1 at 1.0 s and star 2 at 1.5 s.
    EXPECT_TRUE(starVisible(1));
    EXPECT_FALSE(starVisible(2));
    seconds(0.5f);
    EXPECT_TRUE(starVisible(2));
    auto audio = takeAudioCalls();
    auto played = [&](const std::string& name) {
        return std::count_if(audio.begin(), audio.end(), [&](const std::string& call) {
            return call.find(name) != std::string::npos;
        });
    };
    for (const char* sound : {"star_01.ogg", "star_02.ogg", "star_03.ogg"})
        EXPECT_EQ(played(sound), 1) << sound;

    // The cheer comes at 3 s (three stars, then the bonus power's second), the
    // rank-up a second later, and then the pending win guide.
    EXPECT_EQ(control.getGuidingId(), 0);
    // Brings the time to 1.6 + 2.5 = 4.1 s, just past the rank-up at 4 s, so the guide is up and
    // already marked as shown in the profile.
    seconds(2.5f);
    EXPECT_EQ(control.getGuidingId(), 3);
    EXPECT_TRUE(GlobalData::getSingleton().isGuideShown(3));
}

TEST_F(FinishLayerTest, OnlyAFirstThreeStarPassAddsOnePower) {
    GlobalData& profile = GlobalData::getSingleton();
    // The fresh profile holds 20; taking 3 leaves 17, so a point that is added shows in the
    // number.
    profile.addPower(-3);
    ASSERT_EQ(profile.getPower(), 17);
    // The first pass has two stars; the first three-star pass is then no longer
    // a first pass (a best score is stored), and neither is the one after.
    for (int stars : {2, 3, 3}) {
        openWin(0, 800, stars);
        EXPECT_EQ(profile.getPower(), 17);
        // Waits until the whole animation is over, so a late point would show as well.
        seconds(4);
        EXPECT_EQ(text("BitmapLabel_addPower_num"), "0");
        popup->removeFromParent();
    }

    openWin(1, 2500, 3);  // level 1's first pass
    // The profile gets its point at once, while the label appears later with the animation.
    // Leaving the popup early therefore does not cost the player the point.
    EXPECT_EQ(profile.getPower(), 18);
    EXPECT_FALSE(popup->findWidget("BitmapLabel_addPower_num")->isVisible())
        << "the number waits for the flying power icon";
    seconds(4);
    EXPECT_EQ(text("BitmapLabel_addPower_num"), "1");
    popup->removeFromParent();
    // A better score on the same level raises the best score to 2600, but the second three-star
    // pass adds no power.
    openWin(1, 2600, 3);
    EXPECT_EQ(profile.getPower(), 18);
    EXPECT_EQ(text("BitmapLabel_win_best_score"), "2600");
    popup->removeFromParent();
    // A worse result must not overwrite the better one: the label keeps 2600, and the store below
    // still has three stars.
    openWin(1, 100, 1);
    EXPECT_EQ(text("BitmapLabel_win_best_score"), "2600");

    gb::SettingsStore& store = gb::SettingsStore::instance();
    // The level index is part of the key, so these belong to level 1. Passing level 1 makes index
    // 2 the highest open level.
    EXPECT_EQ(store.getInt("star1", 0), 3);
    EXPECT_EQ(store.getInt("score1", 0), 2600);
    EXPECT_EQ(store.getInt("_maxLevel", 0), 2);
}

TEST_F(FinishLayerTest, ScoreCountsUpToTheLevelScore) {
    // 0, 7 and 49 are smaller than the number of counting steps, where a whole-number score / 50
    // would be 0 and never get anywhere. 12345 does not divide evenly, so the last step has to
    // land on the exact score.
    for (int score : {0, 7, 49, 12345}) {
        openWin(3, score, 0);
        int frames = 0;
        // The popup unschedules the counter when it is done. The limit of 200 frames ends the loop
        // if that does not happen.
        while (popup->isScheduled("updateWinScore") && frames < 200) {
            step();
            ++frames;
        }
        EXPECT_EQ(text("BitmapLabel_win_get_score"), std::to_string(score));
        EXPECT_LE(frames, 55) << "about 50 steps of 0.02 s at most";
        popup->removeFromParent();
    }
}

TEST_F(FinishLayerTest, ContinueCountsDownTenSecondsThenTheLevelIsLost) {
    for (FinishView view : {FinishView::GoOn, FinishView::Dead}) {
        SCOPED_TRACE(finishViewName(view));
        level->calls.clear();
        openContinue(view);
        EXPECT_EQ(text("AtlasLabel_dead_counter"), "10");
        // Going on after running out costs 800, a revival 200; the price depends on the view
        // alone.
        EXPECT_EQ(text("BitmapLabel_dead_revive_cost"), view == FinishView::GoOn ? "800" : "200");
        Json::Value state = popup->dumpState();
        EXPECT_EQ(state["view"].asString(), finishViewName(view));
        EXPECT_EQ(state["seconds"].asInt(), 10);
        // Stars belong to a win, so a continue view reports null rather than 0.
        EXPECT_TRUE(state["stars"].isNull());
        // The popup registers its state under "finish" while it is up; once it has closed, that
        // section is null again.
        EXPECT_EQ(gb::StateDump::collectSections()["finish"], state);
        seconds(1);
        // 1.4 s have passed with the 0.4 s from opening, so one full second has been counted off.
        EXPECT_EQ(text("AtlasLabel_dead_counter"), "9");
        seconds(8.5f);
        // 0.4 + 1 + 8.5 = 9.9 s, a moment before the end: the counter shows 1 and the level has
        // not been told anything.
        EXPECT_EQ(text("AtlasLabel_dead_counter"), "1");
        EXPECT_TRUE(level->calls.empty());
        seconds(1);
        // At 10.9 s the countdown has run out and the level is told once. The popup then needs a
        // little longer to close, hence the next second.
        EXPECT_EQ(level->calls, std::vector<std::string>{"hitDead"});
        seconds(1);
        EXPECT_FALSE(popupShown());
        EXPECT_EQ(level->calls.size(), 1u);
        EXPECT_TRUE(gb::StateDump::collectSections()["finish"].isNull());
    }
}

TEST_F(FinishLayerTest, AContinueThePlayerCannotPayForLeavesAllAsItWas) {
    for (FinishView view : {FinishView::GoOn, FinishView::Dead}) {
        SCOPED_TRACE(finishViewName(view));
        level->calls.clear();
        int price = view == FinishView::GoOn ? 800 : 200;
        // One coin short is the nearest amount that must be refused.
        setGold(price - 1);
        openContinue(view);
        // Empties the audio record so that the notice's sound can be counted exactly.
        takeAudioCalls();
        tap("Button_dead_revive");
        seconds(0.5f);
        EXPECT_EQ(PayNotice::shownText(), "Not enough gold!");
        const auto audio = takeAudioCalls();
        EXPECT_EQ(std::count_if(audio.begin(), audio.end(),
                                [](const std::string& call) {
                                    return call.find(PayNotice::kSound) != std::string::npos;
                                }),
                  1);
        EXPECT_TRUE(popupShown());
        EXPECT_FALSE(popup->isClosing());
        EXPECT_EQ(gold(), price - 1);
        // A refused payment must not show as paid, or the popup would report gold that never left
        // the profile.
        EXPECT_EQ(popup->getGoldPaid(), 0);
        EXPECT_TRUE(level->calls.empty());
        // Together with 0.4 s and 0.5 s this makes 10.9 s, past the end of the countdown: a
        // refused tap neither stops nor restarts it.
        seconds(10);
        EXPECT_EQ(level->calls, std::vector<std::string>{"hitDead"}) << "the countdown ran on";
    }
}

TEST_F(FinishLayerTest, APaidContinueChargesOnceAndHandsBackToTheLevel) {
    struct Case {
        FinishView view;
        int price;
        const char* call;
    };
    for (const Case& c :
         {Case{FinishView::GoOn, 800, "addedBubbleGoOn"}, Case{FinishView::Dead, 200, "revive"}}) {
        SCOPED_TRACE(c.call);
        level->calls.clear();
        // Enough for either price. A revival charged twice would leave 600 instead of 800.
        setGold(1000);
        openContinue(c.view);
        seconds(3);
        tap("Button_dead_revive");
        EXPECT_EQ(popup->getGoldPaid(), c.price);
        // In a continue view "gold" in the dump is the amount paid; in the win view it is the
        // amount earned.
        EXPECT_EQ(popup->dumpState()["gold"].asInt(), c.price);
        tap("Button_dead_revive");  // a second tap while the popup closes
        EXPECT_EQ(gold(), 1000 - c.price);
        EXPECT_EQ(level->calls, std::vector<std::string>{c.call});
        // 13.4 s after opening, well past the ten seconds, so a countdown still running would have
        // added "hitDead" to the list.
        seconds(10);
        EXPECT_FALSE(popupShown());
        EXPECT_EQ(level->calls, std::vector<std::string>{c.call}) << "no countdown after paying";
    }
}

TEST_F(FinishLayerTest, EachButtonTakesItsRoute) {
    struct Case {
        const char* name;
        int maxLevel;  // stored highest open level before the game starts
        int played;
        bool win;
        const char* button;
        int levelToOpen;  // -1: the map opens nothing by itself
        bool showNextStep;
    };
    // After a win on the newest level the map unlocks the next one and opens nothing. A replayed
    // level 4 leads straight to 5, which is already open. Level 59 is the last, so it is offered
    // again instead of a 60 that does not exist.
    const Case cases[] = {
        {"win: back", 0, 0, true, "Button_win_back", -1, false},
        {"win: shop", 0, 0, true, "Button_shangdiantubiao", -1, false},
        {"win: next, newest level", 4, 4, true, "Button_xiayiguantubiaoanniu", -1, true},
        {"win: next, replayed level", 9, 4, true, "Button_xiayiguantubiaoanniu", 5, false},
        {"win: next, last level", 59, 59, true, "Button_xiayiguantubiaoanniu", 59, false},
        {"lose: back", 3, 3, false, "Button__lose_back", -1, false},
        {"lose: restart", 3, 3, false, "Button_lose_restar", 3, false},
        {"lose: shop", 3, 3, false, "Button_shangdiananniu", -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The stored level is changed first and the controller prepared again afterwards, so that
        // its configuration starts from the new value.
        gb::SettingsStore::instance().setInt("_maxLevel", c.maxLevel);
        control.prepare();
        // Starts as the opposite of what the case expects, so a next button that left the flag
        // untouched would be caught.
        GlobalData::isShowNextStep = !c.showNextStep;
        if (c.win)
            openWin(c.played, 1000, 2);
        else
            openLose(c.played);
        takeAudioCalls();
        tap(c.button);
        EXPECT_FALSE(popupShown()) << "the popup leaves at once";
        // The popup goes with the tap, but the new scene becomes the running one with the next
        // frame.
        step();
        kbStartScene* map = mapLayer();
        ASSERT_NE(map, nullptr) << "back on a new map scene";
        // The delayed opening is scheduled only when there is a level to open; otherwise the
        // player lands on a quiet map.
        EXPECT_EQ(map->isScheduled("delayStarMission"), c.levelToOpen >= 0);
        if (c.levelToOpen >= 0) {
            EXPECT_EQ(map->getLevelToOpen(), c.levelToOpen);
        }
        if (std::string(c.button) == "Button_xiayiguantubiaoanniu") {
            // The new map takes the flag and plays the unlock of the next level,
            // its touch blocker up meanwhile.
            EXPECT_FALSE(GlobalData::isShowNextStep);
            EXPECT_EQ(map->getChildByTag(120) != nullptr, c.showNextStep);
        }
        auto audio = takeAudioCalls();
        const char* sound =
            std::string(c.button) == "Button_xiayiguantubiaoanniu" ? "Start.ogg" : "Click.ogg";
        EXPECT_TRUE(std::any_of(audio.begin(), audio.end(), [&](const std::string& call) {
            return call.find(sound) != std::string::npos;
        })) << sound;

        // The next case starts on a plain scene again.
        scene = gb::Scene::create();
        // The old level goes with its scene, and open() hands the level's callbacks to the popup,
        // so a new level is needed along with the new scene.
        level = new FakeLevel();
        level->autorelease();
        level->init();
        scene->addChild(level);
        director->replaceScene(scene);
        step();
    }
}

TEST_F(FinishLayerTest, UpgradeOpensTheCatSuitsOverThePopupAndCloseGivesUp) {
    openLose(2);
    // Levels are counted from 0 inside and from 1 on screen, so index 2 reads "3".
    EXPECT_EQ(text("AtlasLabel_lose_level"), "3");
    auto calls = gb::HostCall::takeRecorded();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].arguments[1], "32");

    GlobalData::setAnimalOwn(ANIMAL_CAT, true, SUIT_PLAIN);
    tap("Button_upgrade");
    ShoopLayer* shop = control.getShoopLayer();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->getView(), SHOP_VIEW_SUIT);
    // The tap selects the cat so that the shop shows its suits, but the suit it wears stays the
    // plain one.
    EXPECT_EQ(GlobalData::getSingleton().getSelectedAnimal(), ANIMAL_CAT);
    EXPECT_EQ(GlobalData::getSingleton().getSelectedSuitForAnimal(ANIMAL_CAT), SUIT_PLAIN)
        << "selecting does not dress the cat";
    // Under the shop the popup takes no touches.
    tap("Button_lose_restar");
    step();
    EXPECT_TRUE(popupShown());
    EXPECT_EQ(director->getRunningScene(), scene);
    shop->removeFromParent();

    // Once the cat's second suit is owned the offer is gone.
    GlobalData::setAnimalOwn(ANIMAL_CAT, true, SUIT_SECOND);
    // The popup is opened anew because the offer is judged when the lose view is set up.
    popup->removeFromParent();
    openLose(2);
    EXPECT_FALSE(popup->findWidget("Button_upgrade")->isVisible());
    popup->removeFromParent();

    openContinue(FinishView::Dead);
    tap("Button_close");
    // The second tap arrives while the popup is closing and must not reach the level again.
    tap("Button_close");
    EXPECT_EQ(level->calls, std::vector<std::string>{"closeGoOn"});
    // Outlasts the countdown, to show that giving up stops it and "hitDead" does not follow.
    seconds(11);
    EXPECT_EQ(level->calls, std::vector<std::string>{"closeGoOn"});
}

TEST_F(FinishLayerTest, ThePageAdButtonShowsOnlyWhenAnAdIsReady) {
    for (bool ready : {false, true}) {
        GlobalData::isPageAdLoaded = ready;
        // Puts one neighbour in the list, so that the emptying by the new result can be seen.
        control.onJavaCallLeaderBoard("near", "", "100", "", 0);
        openLose(0);
        EXPECT_TRUE(control.getAroundPlayers().empty()) << "a new result drops old neighbours";
        gb::Widget* button = popup->findWidget("Button_getGold");
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->isVisible(), ready);
        if (ready) {
            tap("Button_getGold");
            // Using the advertisement clears the flag, so the button is not offered again until
            // another one is loaded.
            EXPECT_FALSE(GlobalData::isPageAdLoaded);
        }
        popup->removeFromParent();
    }
}

// Pictures of the three main views, drawn as a headless run draws them, with
// a check that the stars sit inside the win panel.
TEST_F(FinishLayerTest, ScreenshotsOfTheWinContinueAndLoseViews) {
    std::string dir = std::string(GB_BINARY_DIR) + "/screenshots";
    (void)std::system(("mkdir -p '" + dir + "'").c_str());
    wear(ANIMAL_LION, SUIT_SECOND);
    openWin(7, 15230, 3);
    // 4.9 s after setData, with the stars, the cheer at 3 s and the rank-up at 4 s all behind it.
    seconds(4.5f);
    ASSERT_TRUE(gb::sdl::captureRunningScene(dir + "/finish_win.png"));
    gb::Widget* panel = popup->findWidget("Image_dikuang");
    ASSERT_NE(panel, nullptr);
    // The empty vector is the panel's own origin; in world space it gives the lower left corner of
    // the box.
    gb::Rect panelBox(panel->convertToWorldSpace(gb::Vec2()), panel->getContentSize());
    for (int i = 0; i < 3; ++i) {
        gb::Widget* star = popup->findWidget(("star_big_" + std::to_string(i)).c_str());
        gb::Vec2 centre = star->convertToWorldSpace(
            gb::Vec2(star->getContentSize().width / 2, star->getContentSize().height / 2));
        EXPECT_TRUE(panelBox.containsPoint(centre)) << "star " << i;
        SDL_Surface* shot = IMG_Load((dir + "/finish_win.png").c_str());
        ASSERT_NE(shot, nullptr);
        // Converted so that the bytes come as red, green, blue, alpha whatever format the picture
        // was loaded in.
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(shot, SDL_PIXELFORMAT_RGBA32, 0);
        // Picture rows count from the top and world heights from the bottom, so the row is 800
        // minus y: a height of 600 lies in row 200. Each pixel takes 4 bytes.
        auto* px = static_cast<uint8_t*>(rgba->pixels) + (800 - int(centre.y)) * rgba->pitch +
                   int(centre.x) * 4;
        // Strong red and green with little blue makes gold, so a star that is missing or drawn in
        // the wrong colours fails here.
        EXPECT_GT(px[0], 180) << "a gold star at its centre, star " << i;
        EXPECT_GT(px[1], 120) << "star " << i;
        EXPECT_LT(px[2], 120) << "star " << i;
        // The conversion made a second surface, so both have to be freed.
        SDL_FreeSurface(rgba);
        SDL_FreeSurface(shot);
    }
    popup->removeFromParent();

    openContinue(FinishView::GoOn);
    seconds(3.2f);
    // 0.4 + 3.2 = 3.6 s have passed, so three full seconds are gone from ten.
    EXPECT_EQ(text("AtlasLabel_dead_counter"), "7");
    ASSERT_TRUE(gb::sdl::captureRunningScene(dir + "/finish_continue.png"));
    popup->removeFromParent();

    openLose(7);
    seconds(1);
    ASSERT_TRUE(gb::sdl::captureRunningScene(dir + "/finish_lose.png"));
}

// A screen shorter than the design shows each view whole, the win view's
// banner included; the design screen keeps the layout's own places.
TEST_F(FinishLayerTest, EachViewShowsWholeOnEveryHeight) {
    const std::string dir = screenshotDir();
    // The design height, a shorter screen and a taller one.
    for (int height : {800, 640, 1040}) {
        SCOPED_TRACE(height);
        // Set before the popup opens, because the views are laid out for the frame they are opened
        // in.
        useFrameHeight(height);
        openWin(7, 15230, 3);
        seconds(4.5f);
        for (const char* name : {"Image_win_title", "Image_win_panel_back", "Button_win_back",
                                 "Button_xiayiguantubiaoanniu", "Button_shangdiantubiao"}) {
            gb::Widget* widget = popup->findWidget(name);
            ASSERT_NE(widget, nullptr) << name;
            EXPECT_TRUE(showsWhole(widget)) << name;
        }
        // Exact places are checked on the design screen alone, where nothing has to move: the
        // title is centred at 480 / 2 = 240.
        if (height == 800) {
            const gb::Rect title = screenBox(popup->findWidget("Image_win_title"));
            EXPECT_FLOAT_EQ(title.getMidX(), 240.0f);
            EXPECT_FLOAT_EQ(title.getMidY(), 615.0f);
        }
        ASSERT_TRUE(gb::sdl::captureRunningScene(dir + "/finish_win_480x" + std::to_string(height) +
                                                 ".png"));
        popup->removeFromParent();
        // Gives the removed popup a frame to go before the next view opens.
        step();

        openLose(7);
        for (const char* name : {"Image_lose_panel", "Image_lose_title", "Button_lose_restar"})
            EXPECT_TRUE(showsWhole(popup->findWidget(name))) << name;
        ASSERT_TRUE(gb::sdl::captureRunningScene(dir + "/finish_lose_480x" +
                                                 std::to_string(height) + ".png"));
        popup->removeFromParent();
        step();

        openContinue(FinishView::Dead);
        // The close button is included because it is the way to give up without waiting for the
        // countdown.
        for (const char* name : {"Image_dead_panel", "Image_dead_title", "Button_close"})
            EXPECT_TRUE(showsWhole(popup->findWidget(name))) << name;
        popup->removeFromParent();
        step();
    }
}
