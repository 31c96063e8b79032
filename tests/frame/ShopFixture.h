/*
 * Opens the shop through the controller and drives it by taps, back keys and stepped frames. SetUp
 * installs the clock, codecs, asset paths, profile and controller before the first scene runs;
 * TearDown puts the shared ones back. Time passes only when a test steps it, through frames() or
 * the clock itself, so durations are exact. What the shop reports to the host is read back from
 * the recorded host calls.
 */
#pragma once
// The shop over a running scene, from the shipped asset tree, on a fresh
// profile and the virtual clock. The controller's level scene is a plain scene
// that counts how often the shop asked for it.
#include "FrameFixture.h"

#include <string>
#include <vector>

#include "profile/GameConfig.h"
#include "common/PopupTags.h"
#include "control/kbMainControl.h"
#include "profile/GlobalData.h"
#include "screens/shop/ShoopLayer.h"
#include "common/VisibleRect.h"
#include "common/wmGameSound.h"
#include "backends/sdl/SdlCodecs.h"
#include "engine/animation/ArmatureDataManager.h"
#include "engine/base/NotificationCenter.h"
#include "engine/director/Director.h"
#include "engine/entry/FixedFrame.h"
#include "engine/entry/InputEntry.h"
#include "engine/platform/Clock.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/HostCall.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Widget.h"

struct ShopTest : FreshStoreTest {
    struct Control : kbMainControl {
        int levelScenes = 0;
        // Can be called again: tests that write "_maxLevel" to the store rebuild the configuration
        // this way before they open the shop.
        void useShippedConfig() { m_config = createConfig(); }
        gb::Scene* createGameScene() override {
            ++levelScenes;
            return gb::Scene::create();
        }
    };

    static constexpr int64_t kClockStart = 1700000000;
    Control control;
    gb::Director* director = gb::Director::getInstance();
    gb::Scene* scene = nullptr;
    // Set when the shop opens and not cleared when it closes, so ask shopIsUp() before using it
    // after a close.
    ShoopLayer* shop = nullptr;
    int shopClosedPosts = 0;

    void SetUp() override {
        FreshStoreTest::SetUp();
        // Comes before the profile is loaded, so time stamps taken from then on are in virtual
        // time.
        gb::Clock::useVirtual(kClockStart);
        gb::sdl::installCodecs();
        director->setFrameSize(480, 800);
        director->setDesignResolutionSize(480, 800, gb::ResolutionPolicy::FixedWidth);
        VisibleRect::reset();
        auto& files = gb::FileUtils::instance();
        files.setRoots({GB_ASSET_DIR});
        for (const char* path : {"shangdianUi/", "res/", "startLayer/"}) files.addSearchPath(path);
        wmGameSound::getInst()->reloadSwitches();
        GlobalData::resetSingletonForTesting();
        GlobalData::getSingleton().loadUserData();
        kbMainControl::setInst(&control);
        control.useShippedConfig();
        // These names are relative, so the search paths must already be set.
        for (const char* file : {"penguin_suit/penguin_suit.ExportJson",
                                 "lion_suit/lion_suit.ExportJson", "cat_suit/cat_suit.ExportJson"})
            ASSERT_TRUE(gb::ArmatureDataManager::getInstance()->addArmatureFile(file)) << file;
        scene = gb::Scene::create();
        director->runWithScene(scene);
        frames(1);
        gb::NotificationCenter::getInstance()->addObserver(this, "DidShopViewRemoveNotification",
                                                           [this](gb::Ref*) { ++shopClosedPosts; });
        // Drops the host calls made during setup, so the first takeStatistics() holds only what
        // the test caused.
        gb::HostCall::takeRecorded();
    }
    void TearDown() override {
        // The callback captures this fixture, so it is removed before the director shuts down and
        // the fixture goes away.
        gb::NotificationCenter::getInstance()->removeAllObservers(this);
        director->end();
        frames(1);
        kbMainControl::setInst(nullptr);
        gb::ArmatureDataManager::getInstance()->removeAll();
        gb::FileUtils::instance().reset();
        gb::Clock::useReal();
        FreshStoreTest::TearDown();
    }

    GlobalData& profile() { return GlobalData::getSingleton(); }
    void frames(int n) {
        // Steps the game without drawing, as these tests look at state and not at pixels.
        for (int i = 0; i < n; ++i) gb::FixedFrame::step(gb::FrameDrawing::Skip);
    }
    // Adding a half rounds to the nearest frame, so 0.3 s is 18 frames even if the float product
    // falls just under 18.
    void seconds(float s) { frames(static_cast<int>(s * 60 + 0.5f)); }
    // Opened as the map opens it, and through its opening bounce.
    void open(ShopViewType view, int level = 0) {
        shop = control.addShoopLayer(view, level, -1);
        // A failed assertion leaves only this helper; the calling test goes on with a null shop.
        ASSERT_NE(shop, nullptr);
        seconds(0.5f);
    }
    // A tap at a point in script coordinates, as a script or the window gives it.
    void tapAt(gb::Vec2 point) {
        gb::InputEntry::touch(gb::TouchPhase::Began, 0, point);
        frames(1);
        gb::InputEntry::touch(gb::TouchPhase::Ended, 0, point);
        frames(1);
    }
    void tap(gb::Widget* widget) {
        ASSERT_NE(widget, nullptr);
        gb::Size size = widget->getContentSize();
        gb::Vec2 world = widget->convertToWorldSpace(gb::Vec2(size.width / 2, size.height / 2));
        // Touch points are measured from the visible corner, not from the world origin.
        tapAt(world - director->getVisibleOrigin());
    }
    // Owning the plain suit is what owning the animal itself means, hence the default.
    void own(ANIMAL_KINDS animal, SUIT_KINDS suit = SUIT_PLAIN) {
        GlobalData::setAnimalOwn(animal, true, suit);
    }
    bool shopIsUp() const { return control.getShoopLayer() != nullptr; }
    // The host calls "ExtrasEvents" made since the last take, as "id=value".
    std::vector<std::string> takeStatistics() {
        std::vector<std::string> events;
        // Taking empties the whole record, so calls of other kinds are lost here too. A call with
        // "suit_buy" and "3" comes out as "suit_buy=3".
        for (const auto& call : gb::HostCall::takeRecorded())
            if (call.method == "ExtrasEvents" && call.arguments.size() == 2)
                events.push_back(call.arguments[0] + "=" + call.arguments[1]);
        return events;
    }
};
