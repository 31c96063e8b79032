/*
 * Runs the map scene on the shipped assets with a real control object and a seeded profile,
 * stepping fixed frames without drawing and sending touches and the back key through the input
 * entry. Time is virtual, so waits are frame counts, with 60 to the second. showMap() turns stored
 * values into a profile, a configuration and a running scene, in that order. The tests then follow
 * how taps, popups and guides hand over to one another through notifications, and when the map
 * counts as busy or blocks touches.
 */
#include "FrameFixture.h"
#include "ScreenBox.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "profile/GameConfig.h"
#include "guide/GuideLayer.h"
#include "control/kbMainControl.h"
#include "profile/GlobalData.h"
#include "common/PopupTags.h"
#include "screens/shop/ShoopLayer.h"
#include "screens/map/MapPowerPopup.h"
#include "screens/map/MapState.h"
#include "screens/map/kbStartScene.h"
#include "common/wmGameSound.h"
#include "backends/sdl/OffscreenCapture.h"
#include "backends/sdl/SdlCodecs.h"
#include "engine/base/NotificationCenter.h"
#include "engine/director/Director.h"
#include "engine/entry/FixedFrame.h"
#include "engine/entry/InputEntry.h"
#include "engine/platform/Clock.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/HostCall.h"
#include "engine/scene/Scene.h"
#include "engine/sprites/Sprite.h"
#include "engine/storage/SettingsStore.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILayer.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/Widget.h"

namespace {
// A fixed start for the virtual clock, so power recovery depends on the frames stepped and not on
// the time of day.
const int64_t kNow = 1700000000;

// The map scene of the shipped assets on a profile the test seeds, driven by
// whole frames and by touches at the design points the dump gives.
struct MapSceneTest : FreshStoreTest {
    gb::Director* director = gb::Director::getInstance();
    // Owned by the test and published through setInst(), so the global pointer has to be cleared
    // before this object dies.
    kbMainControl control;
    // Held by pointer so that showMap() can renew it and TearDown() can drop it after the scene
    // has ended.
    std::unique_ptr<GameConfig> config;
    // Belongs to the scene that showMap() built last; a new scene makes the old pointer useless.
    kbStartScene* map = nullptr;

    void SetUp() override {
        FreshStoreTest::SetUp();
        gb::sdl::installCodecs();
        // Comes before any profile is loaded, so no recovery time is taken from the real clock.
        gb::Clock::useVirtual(kNow);
        director->setFrameSize(480, 800);
        director->setDesignResolutionSize(480, 800, gb::ResolutionPolicy::FixedWidth);
        auto& files = gb::FileUtils::instance();
        files.setRoots({GB_ASSET_DIR});
        for (const char* path :
             {"finishLayer/", "currentMissionInfoBar/", "shangdianUi/", "res/", "xinshouyindaoUi/",
              "xinTaoZhuangJieSuoUi/", "xinpaopaokailaileUi/", "MainMapLayer/", "startLayer/"})
            files.addSearchPath(path);
        kbMainControl::setInst(&control);
        // The map's own guide has been seen, so the scene holds the map alone.
        store().setBool("GUIDE_0", true);
    }
    void TearDown() override {
        // The scene ends first, while the control, the configuration and the search paths it was
        // built with still exist. Observers and the control pointer are cleared after that, and
        // the real clock returns for other tests.
        director->end();
        director->mainLoop(1.0f / 60);
        gb::NotificationCenter::getInstance()->clear();
        kbMainControl::setInst(nullptr);
        config.reset();
        gb::FileUtils::instance().reset();
        gb::Clock::useReal();
        FreshStoreTest::TearDown();
    }
    static gb::SettingsStore& store() { return gb::SettingsStore::instance(); }
    static GlobalData& profile() { return GlobalData::getSingleton(); }

    // Levels before `newest` passed with two stars; power as given; `justWon`: the
    // level before `newest` was won just now.
    void showMap(int newest, int power = 20, bool justWon = false) {
        // The store is seeded before the profile is rebuilt, since loadUserData() runs only once
        // per call of showMap(). With newest 4, stars are written for levels 0 to 3 and level 4
        // has none.
        store().setInt("_maxLevel", newest);
        for (int i = 0; i < newest; ++i) store().setInt("star" + std::to_string(i), 2);
        GlobalData::resetSingletonForTesting();
        profile().loadUserData();
        // Adding the difference sets an exact value: from 20 to 3 it adds -17.
        profile().addPower(power - profile().getPower());
        // Has to be set before the scene is created, because the map uses the flag up as it is
        // shown.
        GlobalData::isShowNextStep = justWon;
        wmGameSound::getInst()->reloadSwitches();
        config = std::make_unique<GameConfig>();
        config->init();
        gb::Scene* scene = control.createStartScene();
        map = dynamic_cast<kbStartScene*>(scene->getChildByTag(kStartLayerTag));
        ASSERT_NE(map, nullptr);
        director->runWithScene(scene);
        // One frame makes the scene the running one; tests that count time must include it.
        frames(1);
    }
    static void frames(int n) {
        for (int i = 0; i < n; ++i) gb::FixedFrame::step(gb::FrameDrawing::Skip);
    }
    gb::Scene* scene() const { return director->getRunningScene(); }

    // A tap where the dump says the level's button is; false when it is not in view.
    bool tapLevel(int level) {
        // The dump is taken anew for each tap, because a button's place on screen depends on the
        // scroll position.
        const Json::Value dump = map->dumpState();
        for (const Json::Value& button : dump["buttons"]) {
            if (button["level"].asInt() != level) continue;
            tapAt(gb::Vec2(button["x"].asFloat(), button["y"].asFloat()));
            return true;
        }
        return false;
    }
    gb::Widget* findWidget(const char* name) const {
        // Looks at the first child of each of the map's children and goes on to the next until one
        // tree knows the name. A child without children is passed over.
        for (gb::Node* child : map->getChildren())
            if (auto* root = dynamic_cast<gb::Widget*>(
                    child->getChildrenCount() ? child->getChildren()[0] : nullptr))
                if (gb::Widget* widget = root->findByName(name)) return widget;
        return nullptr;
    }
    void tapWidget(const char* name) {
        gb::Widget* widget = findWidget(name);
        ASSERT_NE(widget, nullptr) << name;
        gb::Size size = widget->getSize();
        gb::Vec2 world = widget->convertToWorldSpace(gb::Vec2(size.width / 2, size.height / 2));
        // Touches are counted from the corner of the visible area, world points are not, so the
        // visible origin is taken off.
        tapAt(world - director->getVisibleOrigin());
    }
    static void tapAt(const gb::Vec2& point) {
        gb::InputEntry::touch(gb::TouchPhase::Began, 0, point);
        // Press and release fall in separate frames, as a finger's would, and the frame after the
        // release lets its effects run.
        frames(1);
        gb::InputEntry::touch(gb::TouchPhase::Ended, 0, point);
        frames(1);
    }
    ShoopLayer* shop() const { return control.getShoopLayer(); }
    // Closes the guide popup with the back key once its intro has played; it
    // posts what the map waits for as it goes.
    void closeGuide() {
        // 45 frames are 0.75 s for the intro; the 8 after the key cover the popup's removal.
        frames(45);
        gb::InputEntry::backKey();
        frames(8);
        ASSERT_EQ(scene()->getChildByTag(kGuideLayerTag), nullptr);
    }
    // The shop shrinks away in 0.1 s and then posts that it has gone.
    void closeShop() {
        // With no shop open this only waits. The 10 frames leave room beyond the 6 that 0.1 s
        // takes.
        if (ShoopLayer* open = shop()) open->playRemoveAnim();
        frames(10);
    }
};
}  // namespace

TEST_F(MapSceneTest, PowerDecidesWhatATapOnAnOpenLevelOpens) {
    struct Case {
        int power;
        bool shop;
    };
    // The limit lies between 3 and 2: with at least 3 power the pre-level page opens, with less
    // the power popup does.
    for (Case c : {Case{20, true}, Case{3, true}, Case{2, false}, Case{1, false}}) {
        showMap(4, c.power);
        ASSERT_TRUE(tapLevel(2)) << c.power;
        EXPECT_EQ(shop() != nullptr, c.shop) << c.power;
        EXPECT_EQ(map->isPowerPopupOpen(), !c.shop) << c.power;
        EXPECT_TRUE(map->isBusy()) << c.power;
        if (c.shop) {
            EXPECT_EQ(shop()->getView(), SHOP_VIEW_PRELEVEL);
            EXPECT_EQ(shop()->getLevel(), 2);
        }
        EXPECT_EQ(profile().getPower(), c.power) << "opening a level charges nothing";
    }
}

TEST_F(MapSceneTest, FirstTimeAtPowerZeroTheGuideComesBeforeThePopup) {
    showMap(0, 0);
    ASSERT_TRUE(tapLevel(0));
    // The guide is recorded as shown as soon as it opens, while the popup still waits for it to
    // close.
    EXPECT_EQ(control.getGuidingId(), 58);
    EXPECT_FALSE(map->isPowerPopupOpen());
    EXPECT_TRUE(profile().isGuideShown(58));
    EXPECT_TRUE(store().getBool("Is_First_No_Power"));

    // Closing the guide posts the notification that lets the waiting popup open, without a second
    // tap on the level.
    closeGuide();
    EXPECT_TRUE(map->isPowerPopupOpen());
    // Asked again while it is open: still one popup, which one tap closes.
    gb::NotificationCenter::getInstance()->postNotification("DidRemoveGiftGuideNotification");
    frames(15);  // the panel pops up
    tapWidget("Button_tili_close");
    EXPECT_FALSE(map->isPowerPopupOpen());
    // The panel has to be gone from the tree, not just hidden.
    EXPECT_EQ(findWidget("Panel_tili"), nullptr);
    EXPECT_FALSE(map->isBusy());

    ASSERT_TRUE(tapLevel(0));
    EXPECT_TRUE(map->isPowerPopupOpen()) << "the second time the popup opens at once";
    EXPECT_EQ(scene()->getChildByTag(kGuideLayerTag), nullptr);
}

TEST_F(MapSceneTest, ReachingFullPowerClosesThePopupAndTheBackKeyClosesItToo) {
    // One point below full, so a single point added later reaches the limit.
    showMap(0, 19);
    tapWidget("Button_tilijiahao");
    ASSERT_TRUE(map->isPowerPopupOpen());
    frames(15);  // the panel pops up
    tapWidget("Button_shangdiananniu");
    EXPECT_EQ(shop(), nullptr) << "the popup covers the map's buttons";
    tapWidget("Button_huiFu");
    auto calls = gb::HostCall::takeRecorded();
    ASSERT_FALSE(calls.empty());
    // Earlier calls may be in the record as well, so only the last one is looked at.
    EXPECT_EQ(calls.back().method, "BuyAction");

    // No tap is involved here: the popup has to notice by itself, within one frame, that power has
    // reached 20.
    profile().addPower(1);
    frames(1);
    EXPECT_FALSE(map->isPowerPopupOpen());
    EXPECT_FALSE(map->isBusy());
    tapWidget("Button_tilijiahao");
    EXPECT_FALSE(map->isPowerPopupOpen()) << "no popup at full power";

    profile().addPower(-1);
    tapWidget("Button_tilijiahao");
    ASSERT_TRUE(map->isPowerPopupOpen());
    // The back key works in two stages: with a popup open it closes that alone, and only the next
    // press leaves the map.
    gb::InputEntry::backKey();
    frames(1);
    EXPECT_FALSE(map->isPowerPopupOpen());
    EXPECT_FALSE(map->isBusy());
    EXPECT_EQ(scene()->getChildByTag(kStartLayerTag), map) << "a busy map only closes its popup";
    gb::InputEntry::backKey();
    frames(2);
    EXPECT_NE(scene()->getChildByTag(kStartLayerTag), map) << "a bare map shows the title";
}

TEST_F(MapSceneTest, TheMapScrollsToTheNewestLevel) {
    struct Case {
        int newest;
        float percent;
    };
    // 100 percent is the bottom of the map, where the first levels are. Up to level 6 it stays
    // there; the later rows fit (60 - newest) / 60, so 7 gives 53 / 60 = 88.3333 and 59 gives 1 /
    // 60 = 1.6667.
    for (Case c : {Case{0, 100.0f}, Case{5, 100.0f}, Case{6, 100.0f}, Case{7, 88.3333f},
                   Case{59, 1.6667f}}) {
        showMap(c.newest);
        EXPECT_NEAR(map->getScrollView()->getPercentVertical(), c.percent, 0.01f) << c.newest;
        Json::Value dump = map->dumpState();
        EXPECT_EQ(dump["newest"].asInt(), c.newest);
        // The dump lists buttons in view, so the flag stays false if the newest level was scrolled
        // out or is not open.
        bool newestInView = false;
        for (const Json::Value& button : dump["buttons"])
            if (button["level"].asInt() == c.newest) newestInView = button["open"].asBool();
        EXPECT_TRUE(newestInView) << c.newest;
        gb::Sprite* arrow = map->getArrow();
        ASSERT_NE(arrow, nullptr);
        EXPECT_NEAR(arrow->getPositionX(), map->getLevelButton(c.newest)->getPositionX(), 0.01f);
    }
}

TEST_F(MapSceneTest, ASecondTapWhileThePreLevelPageIsOpenWaitsForTheShopToClose) {
    showMap(5);
    ASSERT_TRUE(tapLevel(2));
    ASSERT_NE(shop(), nullptr);
    ASSERT_TRUE(tapLevel(3));
    // The tap on level 3 is delivered, but the request in progress for level 2 must not be
    // overwritten.
    EXPECT_EQ(map->getLevelToOpen(), 2);
    EXPECT_EQ(shop()->getLevel(), 2);

    closeShop();
    EXPECT_EQ(shop(), nullptr);
    EXPECT_FALSE(map->isBusy());
    ASSERT_TRUE(tapLevel(3));
    ASSERT_NE(shop(), nullptr);
    EXPECT_EQ(shop()->getLevel(), 3);
}

TEST_F(MapSceneTest, TheCountdownFollowsTheVirtualClock) {
    showMap(0, 20);
    EXPECT_EQ(map->getCountdownText(), "") << "hidden at full power";
    profile().addPower(-3);  // the clock starts when power first drops below full
    frames(1);
    EXPECT_EQ(map->getCountdownText(), "14:59");
    // The whole period is 15 * 60 * 60 = 54000 frames. The 62 held back are the last second's 60
    // and the two already stepped, one in showMap() and one after the drop; the 60 frames below
    // complete it.
    frames(15 * 60 * 60 - 62);
    EXPECT_EQ(map->getCountdownText(), "00:00");
    EXPECT_EQ(profile().getPower(), 17);
    frames(60);
    EXPECT_EQ(profile().getPower(), 18) << "one more power after 15 virtual minutes";
    EXPECT_EQ(map->getCountdownText(), "14:59") << "and the countdown starts again";
    EXPECT_EQ(map->dumpState()["countdown"].asString(), "14:59");
}

TEST_F(MapSceneTest, ThePowerPopupTellsTheTopBarsTimeToTheNextPoint) {
    // The period is the profile's, not a fixed quarter hour.
    struct Case {
        int minutes;
        const char* firstCountdown;
    };
    for (const Case& c : {Case{15, "14:59"}, Case{4, "03:59"}}) {
        SCOPED_TRACE(c.minutes);
        showMap(0, 20);
        // Set before power drops, so the countdown starts with this period.
        profile().setRecoveryTime(c.minutes);
        profile().addPower(-2);
        frames(1);
        tapWidget("Button_tilijiahao");
        ASSERT_TRUE(map->isPowerPopupOpen());
        // The popup is compared with the top bar's own text, not with a constant, so the two
        // cannot drift apart unnoticed.
        EXPECT_EQ(map->getPowerPopupNextPoint(), "Next energy in " + map->getCountdownText());
        frames(61 * 60);  // a minute and a second later
        // Without this check, two texts that had both stopped would still agree with each other.
        ASSERT_NE(map->getCountdownText(), c.firstCountdown);
        EXPECT_EQ(map->getPowerPopupNextPoint(), "Next energy in " + map->getCountdownText())
            << "the popup follows the clock";
        tapWidget("Button_tili_close");
        ASSERT_FALSE(map->isPowerPopupOpen());
        EXPECT_EQ(map->getPowerPopupNextPoint(), "") << "a closed popup shows nothing";
    }
}

TEST_F(MapSceneTest, AtFullPowerThePowerPopupSaysSo) {
    showMap(0, 20);
    // The map refuses to open its popup at full power, so the test builds one directly, with a
    // state and a widget layer of its own.
    MapState state(*map);
    state.widgetGroup = gb::UILayer::create();
    map->addChild(state.widgetGroup);
    MapPowerPopup popup(state);
    popup.openPowerOffer();
    ASSERT_TRUE(popup.isPowerOfferOpen());
    // An empty countdown is what the map reports at full power, and the popup turns it into the
    // sentence for that.
    popup.showNextPoint("");
    EXPECT_EQ(popup.shownNextPoint(), "Your energy is full");
    popup.showNextPoint("03:12");
    EXPECT_EQ(popup.shownNextPoint(), "Next energy in 03:12");
    // Closed while the state and the popup, both locals of this test, still exist.
    popup.closePowerOffer();
}

TEST_F(MapSceneTest, WinningTheNewestLevelUnlocksTheNextOneAndOpensIt) {
    struct Case {
        int newest;
        int newPropGuide;  // 0: the level brings no new prop
    };
    // Reaching level 1 brings nothing new and leads straight to its page; reaching level 3 brings
    // a prop, whose guide record is 26.
    for (Case c : {Case{1, 0}, Case{3, 26}}) {
        showMap(c.newest, 20, true);
        // Showing the map uses the flag up, so the walk cannot start again on the next map.
        EXPECT_FALSE(GlobalData::isShowNextStep);
        ASSERT_NE(map->getChildByTag(120), nullptr) << "touches are blocked while it plays";
        gb::Widget* inner = map->getScrollView()->getInnerContainer();
        // Dots are named after the two levels they join and counted from 0, so for newest 1 the
        // tenth is Image_button1_2_9.
        gb::Widget* lastDot = inner->findByName("Image_button" + std::to_string(c.newest) + "_" +
                                                std::to_string(c.newest + 1) + "_9");
        ASSERT_NE(lastDot, nullptr);
        EXPECT_FALSE(lastDot->isVisible());
        EXPECT_FALSE(map->getLevelButton(c.newest)->isTouchEnabled());

        // 0.5 s, ten dots at 0.35 s, the button's 1.25 s, then the level opens.
        frames(30 + 11 * 21);
        EXPECT_TRUE(lastDot->isVisible());
        // The wait before allowed 30 frames and eleven steps of 21, one step more than the ten
        // dots need. The button's 1.25 s are 75 frames, so 80 leave a few to spare.
        frames(80);
        EXPECT_EQ(map->getChildByTag(120), nullptr);
        EXPECT_TRUE(map->getLevelButton(c.newest)->isTouchEnabled());
        if (c.newPropGuide) {
            frames(30);
            EXPECT_NE(scene()->getChildByTag(kNewPropOwnedLayerTag), nullptr);
            EXPECT_TRUE(profile().isGuideShown(c.newPropGuide));
            EXPECT_EQ(shop(), nullptr) << "the new prop comes first";
            // Stands in for the player closing the popup: it is removed by hand and the
            // notification that the map waits for is posted by the test.
            scene()->removeChildByTag(kNewPropOwnedLayerTag);
            gb::NotificationCenter::getInstance()->postNotification(
                "DidPropOwnedLayerRemovedNotification");
            frames(2);
            EXPECT_NE(map->getChildByTag(120), nullptr) << "the prop flies onto the level";
            // Together 128 frames, a little over two seconds, after which the prop's flight is
            // over and the level's page has opened.
            frames(36 + 60 + 32);
        } else {
            frames(20);
        }
        ASSERT_NE(shop(), nullptr) << c.newest;
        EXPECT_EQ(shop()->getView(), SHOP_VIEW_PRELEVEL);
        EXPECT_EQ(shop()->getLevel(), c.newest);
        EXPECT_EQ(map->getChildByTag(120), nullptr);
    }
}

TEST_F(MapSceneTest, AnAnnouncementMissedByLeavingEarlyComesWithTheNextMap) {
    // Level index 3 brings the aim line (record 26), whose win screen was left
    // by Home, or whose unlock walk was quit; or the next level was asked for.
    struct Case {
        int askedLevel;  // -1: none
    };
    for (Case c : {Case{-1}, Case{3}}) {
        SCOPED_TRACE(c.askedLevel);
        // Both cases use the same store, and the first leaves these records set. Clearing them
        // makes the second start as if nothing had been announced.
        store().setBool("GUIDE_26", false);
        store().setBool("GUIDE_81", false);
        // Shown without a fresh win, so there is no unlock walk and the unset record alone has to
        // bring the announcement.
        showMap(3);
        // Asks for the level before the announcement has opened, so the request has to be kept
        // until the popup is gone.
        if (c.askedLevel >= 0) map->delayStarMission(c.askedLevel);
        EXPECT_FALSE(profile().isGuideShown(26)) << "marked only once it has opened";
        frames(20);
        ASSERT_NE(scene()->getChildByTag(kNewPropOwnedLayerTag), nullptr);
        EXPECT_TRUE(profile().isGuideShown(26));
        EXPECT_TRUE(profile().getUnlockProp("PROP_UNLOCK_LINE"));
        EXPECT_EQ(shop(), nullptr) << "the announcement comes first";
        frames(30);
        EXPECT_EQ(control.getGuidingId(), 81) << "the guide to the aim line, over the popup";
        // The guide lies over the popup, so both are taken away before the notification tells the
        // map to go on.
        scene()->removeChildByTag(kGuideLayerTag);
        scene()->removeChildByTag(kNewPropOwnedLayerTag);
        gb::NotificationCenter::getInstance()->postNotification(
            "DidPropOwnedLayerRemovedNotification");
        // 130 frames, the same waits as after a win, so a shop that is going to open has done so
        // by then.
        frames(2 + 36 + 60 + 32);
        if (c.askedLevel >= 0) {
            ASSERT_NE(shop(), nullptr);
            EXPECT_EQ(shop()->getLevel(), c.askedLevel);
            closeShop();
        } else {
            EXPECT_EQ(shop(), nullptr) << "nothing was asked to open";
        }
        EXPECT_EQ(map->getChildByTag(120), nullptr);

        // Shown once: the next map does not announce it again.
        showMap(3);
        // The first announcement opened within the same 20 frames, so finding none now means that
        // it was not repeated.
        frames(20);
        EXPECT_EQ(scene()->getChildByTag(kNewPropOwnedLayerTag), nullptr);
        EXPECT_TRUE(tapLevel(3));
        ASSERT_NE(shop(), nullptr) << "the map is free";
        closeShop();
    }
}

TEST_F(MapSceneTest, EnteringTheMapShowsItsGuideOnceAndAnnouncesEachAnimalOncePerRun) {
    // Undoes what SetUp() stored, so the first map of this test still has its guide to show.
    store().setBool("GUIDE_0", false);
    struct Case {
        int newest;
        std::vector<std::string> unlocked;  // values of the animal-unlock events
        bool guide;
    };
    // The rows build on one another in one store. Only the first shows the guide, and level 8
    // reports animal 2 alone because animal 1 was reported in the row before.
    for (const Case& c : {Case{3, {}, true}, Case{4, {"1"}, false}, Case{8, {"2"}, false}}) {
        showMap(c.newest);
        EXPECT_EQ(scene()->getChildByTag(kGuideLayerTag) != nullptr, c.guide) << c.newest;
        auto unlockEvents = [] {
            std::vector<std::string> values;
            // Taking the calls also empties the record, so the second check sees only what the
            // second map sent.
            for (const auto& call : gb::HostCall::takeRecorded())
                if (call.method == "ExtrasEvents") values.push_back(call.arguments.at(1));
            return values;
        };
        EXPECT_EQ(unlockEvents(), c.unlocked) << c.newest;
        // Back from a level: a new map in the same run.
        director->replaceScene(control.createStartScene());
        // From here on the member map still points at the replaced scene's layer, so the checks go
        // through scene() instead.
        frames(2);
        EXPECT_EQ(unlockEvents(), std::vector<std::string>()) << c.newest;
        EXPECT_EQ(scene()->getChildByTag(kGuideLayerTag), nullptr) << c.newest;
    }
}

TEST_F(MapSceneTest, ATallScreenShowsMoreOfTheMapWithTheTopBarOnTop) {
    // With the width fixed at 480, a 960 high frame adds height and no scaling, so 160 more units
    // of map are visible.
    director->setFrameSize(480, 960);
    director->setDesignResolutionSize(480, 800, gb::ResolutionPolicy::FixedWidth);
    showMap(59);
    EXPECT_FLOAT_EQ(map->getScrollView()->getSize().height, 960.0f);
    gb::Widget* topBar = findWidget("Image_map_topbar");
    ASSERT_NE(topBar, nullptr);
    // The bar's upper left corner in world space, from which the visible origin is taken off to
    // compare it with the height of the screen.
    gb::Vec2 top = topBar->convertToWorldSpace(gb::Vec2(0, topBar->getSize().height));
    EXPECT_NEAR(top.y - director->getVisibleOrigin().y, 960.0f, 20.0f);
    // In view here also means below 880, so that the newest level does not sit in the top 80 units
    // with the bar.
    bool newestInView = false;
    const Json::Value dump = map->dumpState();
    for (const Json::Value& button : dump["buttons"])
        newestInView |= button["level"].asInt() == 59 && button["y"].asFloat() < 880.0f;
    EXPECT_TRUE(newestInView);
}

TEST_F(MapSceneTest, TheSoundSwitchesShowTheStoredStateAndFlipWithATap) {
    struct Case {
        int musicOff, effectsOff;
    };
    for (Case c : {Case{1, 0}, Case{0, 1}, Case{1, 1}, Case{0, 0}}) {
        // Both values are "off" switches and must be stored before showMap(), which makes the
        // sound object read them again.
        store().setInt("bgSound", c.musicOff);
        store().setInt("effectSound", c.effectsOff);
        showMap(3);
        for (auto [name, off] :
             {std::pair{"bgSoundBtn", c.musicOff}, std::pair{"effectSoundBtn", c.effectsOff}}) {
            auto* button = dynamic_cast<gb::UIButton*>(findWidget(name));
            ASSERT_NE(button, nullptr) << name;
            // The button's disabled look serves as the picture for "off", though the button still
            // takes taps.
            gb::Node* offLook = button->getLookNode(gb::UIButton::Look::Disabled);
            gb::Node* onLook = button->getLookNode(gb::UIButton::Look::Normal);
            ASSERT_NE(offLook, nullptr) << name;
            auto* offSprite = dynamic_cast<gb::Sprite*>(offLook);
            auto* onSprite = dynamic_cast<gb::Sprite*>(onLook);
            ASSERT_TRUE(offSprite && onSprite) << name;
            // Visibility alone would pass if both looks used the same picture, so the frames are
            // compared as well.
            EXPECT_NE(offSprite->getSpriteFrame(), onSprite->getSpriteFrame())
                << name << ": off must not look like on";
            EXPECT_EQ(offLook->isVisible(), off == 1) << name;
            EXPECT_EQ(onLook->isVisible(), off == 0) << name;
            tapWidget(name);
            EXPECT_EQ(offLook->isVisible(), off == 0) << name << " after a tap";
        }
        // Each switch was tapped once, so the stored value is the opposite of the seeded one. The
        // default of -1 makes a missing key fail.
        EXPECT_EQ(store().getInt("bgSound", -1), 1 - c.musicOff);
        EXPECT_EQ(store().getInt("effectSound", -1), 1 - c.effectsOff);
    }
}

// A guide closing frees the map only when nothing else holds it: the shop or
// the new-prop popup still open keeps it busy.
TEST_F(MapSceneTest, AGuideClosingOverAPopupLeavesTheMapBusy) {
    showMap(1);  // the first level's start guide comes with the shop
    ASSERT_TRUE(tapLevel(1));
    frames(40);
    ASSERT_NE(shop(), nullptr);
    ASSERT_NE(scene()->getChildByTag(kGuideLayerTag), nullptr);
    // Removes the guide only. The map hears that a guide has gone while the shop underneath is
    // still open, and must stay busy.
    closeGuide();
    EXPECT_TRUE(map->dumpState()["busy"].asBool()) << "the shop is still open";
    closeShop();
    EXPECT_FALSE(map->dumpState()["busy"].asBool());

    showMap(3, 20, true);  // the new prop of level 4 comes after the walk
    // The walk's waits from the win test in one sum: 30 + 231 + 80 + 30 = 371 frames until the
    // new-prop popup is up.
    frames(30 + 11 * 21 + 80 + 30);
    ASSERT_NE(scene()->getChildByTag(kNewPropOwnedLayerTag), nullptr);
    // Posted without a guide being closed, so the map has to judge by what is open and not by the
    // notification alone.
    gb::NotificationCenter::getInstance()->postNotification("DidRemoveGuideLayerNotification");
    EXPECT_TRUE(map->dumpState()["busy"].asBool()) << "the new-prop popup is still open";
}

// The welcome arrow stands as far above the first level on a tall screen as
// on the design screen: the level keeps its place above the bottom.
TEST_F(MapSceneTest, TheWelcomeArrowPointsAtTheFirstLevelOnEveryHeight) {
    float designGap = 0;
    // 800 must come first: its gap becomes the measure for the other two heights.
    for (int height : {800, 640, 1040}) {
        SCOPED_TRACE(height);
        director->setFrameSize(480, height);
        director->setDesignResolutionSize(480, 800, gb::ResolutionPolicy::FixedWidth);
        // Cleared in each round, because showing the guide once would keep it from the next map.
        store().setBool("GUIDE_0", false);
        showMap(0);
        ASSERT_NE(control.getGuideLayer(), nullptr);
        float buttonY = -1;
        const Json::Value dump = map->dumpState();
        for (const Json::Value& button : dump["buttons"])
            if (button["level"].asInt() == 0) buttonY = button["y"].asFloat();
        // The start value of -1 survives if level 0 is not in the dump, and is caught here before
        // it can spoil the gap.
        ASSERT_GE(buttonY, 0);
        // The arrow's spot is in world space and the button's y counts from the visible bottom, so
        // the origin is taken off before the two are compared.
        const float gap =
            control.getGuideLayer()->getArrowSpot().y - director->getVisibleOrigin().y - buttonY;
        if (height == 800) designGap = gap;
        EXPECT_NEAR(gap, designGap, 2.0f);
        // Taken away by hand, so the next height starts with a guide layer of its own.
        control.getGuideLayer()->removeFromParent();
        frames(1);
    }
}

// Shorter and taller screens than the design keep the top bar whole at the
// visible top; the design screen keeps the layout's own places.
TEST_F(MapSceneTest, TheTopBarShowsWholeAtTheVisibleTopOnEveryHeight) {
    const std::string dir = screenshotDir();
    for (int height : {800, 640, 1040}) {
        SCOPED_TRACE(height);
        // Set before the map is built, so the layout is made for this height; the visible box is
        // read afterwards.
        useFrameHeight(height);
        showMap(12);
        const gb::Rect visible = visibleBox();
        gb::Widget* topBar = findWidget("Image_map_topbar");
        gb::Widget* plus = findWidget("Button_tilijiahao");
        ASSERT_NE(topBar, nullptr);
        ASSERT_NE(plus, nullptr);
        EXPECT_TRUE(showsWhole(topBar));
        EXPECT_TRUE(showsWhole(plus));
        // The bar's upper edge has to meet the visible top within one unit, whatever the height.
        EXPECT_NEAR(screenBox(topBar).getMaxY(), visible.getMaxY(), 1.0f);
        EXPECT_FLOAT_EQ(map->getScrollView()->getSize().height, visible.size.height);
        // Only the design height keeps the layout's own position; on the others the bar has to
        // move to stay at the top.
        if (height == 800) {
            EXPECT_FLOAT_EQ(topBar->getPositionY(), 765.0f);
        }
        // Leaves a picture for each height to look at; the test itself does not compare it with
        // anything.
        gb::sdl::captureRunningScene(dir + "/map_480x" + std::to_string(height) + ".png");
    }
}
