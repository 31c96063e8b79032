#pragma once
// The layer of the level-map scene (tag 112): the 60 level buttons on a
// scrolling path with their stars, the arrow with the player's animal on the
// newest level, the top bar (power, gold, stars, the regeneration countdown)
// and the power popup. A tap on an open level opens the shop's pre-level page,
// or the power popup below 3 power. After the newest level was won the map
// walks the arrow to the next level, unlocks it and opens it by itself.
//
// The members are split by concern: building, entering and the back key here;
// the level buttons in kbStartSceneLevels.cpp; the top bar and the per-frame
// countdown in kbStartSceneTopBar.cpp; the power popup in
// kbStartScenePower.cpp; the unlock walk and the new-prop flight in
// kbStartSceneUnlock.cpp; the headless dump in kbStartSceneDump.cpp.
#include <string>
#include <vector>

#include <json/json.h>

#include "profile/TutorialData.h"
#include "engine/scene/Layer.h"

namespace gb {
class Sprite;
class UILayer;
class UIScrollView;
class UITextWidget;
class Widget;
}  // namespace gb

class kbStartScene : public gb::Layer {
  public:
    static kbStartScene* create();
    // The last map layer built (the level-end screen schedules a level on it).
    static kbStartScene* instance;
    // Adds the headless dump's "map" section (null while no map runs).
    static void registerDumpSection();

    bool init() override;
    ~kbStartScene() override;
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

    void display();
    virtual void keyBackClicked();
    void onBackKey() override { keyBackClicked(); }

    // Level buttons.
    void showCurrenArrow();
    void showUnlockedLevel(int v);
    void showCurrentLevelLoaction();
    void chooseMissionCallback(gb::Ref* sender, int event);
    void delayStarMission(int level);
    void chooseMissionShow(int level);

    // Top bar.
    void refreshUI();
    void addPowerCallback(gb::Ref* sender, int event);
    void showShopCallback(gb::Ref* sender, int event);
    void customCallback(gb::Ref* sender, int event);
    void bgSoundEvent(gb::Ref* sender, int event);
    void effectEvent(gb::Ref* sender, int event);
    void chapterCallback(gb::Ref* sender, int event);
    void setShowMissionCanUse();

    // Power popup.
    void showAddPower();
    void showAddPowerUI();
    void removePowerLayout();
    void closePowerCallback(gb::Ref* sender, int event);
    void buyPowerCallback(gb::Ref* sender, int event);

    // Unlock of the next level and the new-prop flight.
    void showCurrentLevelStep(int levelNumber);
    void showStepList(float dt);
    void showOpenParticle(gb::Widget* button);
    void loadUnlockGuide();
    void showPropGuide();

    bool isBusy() const { return m_busy; }
    bool isPowerPopupOpen() const { return m_powerLayout != nullptr; }
    int getNewestLevel() const { return m_maxLevel; }
    int getLevelToOpen() const { return m_levelToOpen; }
    gb::UIScrollView* getScrollView() const { return m_scrollView; }
    gb::Widget* getLevelButton(int level) const;
    gb::Sprite* getArrow() const { return m_arrow; }
    // The countdown as shown; empty while it is hidden (full power).
    std::string getCountdownText() const;
    Json::Value dumpState() const;

  private:
    static constexpr int kTouchBlockerTag = 120;
    static constexpr int kSelectedTag = 2015;
    static constexpr float kArrowLift = 50.0f;
    static constexpr const char* kClickSound = "res/music/ogg/Click.ogg";

    // Widget callbacks act when the finger lifts on the widget.
    static bool isReleased(int event) { return event == 2; }
    // Released, and the click sound played first.
    static bool clicked(int event);
    // Flips a switch button's bright state; bright means on.
    static bool flipSwitch(gb::Ref* sender, bool& on);

    void loadLayouts();
    void fitToVisibleArea();
    void bindTopBar();
    gb::Widget* mapWidget(const char* name) const;
    void bindButton(const char* name, void (kbStartScene::*handler)(gb::Ref*, int));
    void setupLevelButton(int level, gb::Widget* button);
    // The normal image of an open level's button.
    static void setOpenImage(gb::Widget* button, int level);
    void placeArrow(gb::Widget* button);
    void bounceArrow();
    gb::Sprite* makeArrow();
    void addTouchBlocker();
    void removeTouchBlocker();
    void openLevelLater(float delay);
    void flyPropSprite(int kind);

    gb::UILayer* m_widgetGroup = nullptr;
    gb::Widget* m_startLayout = nullptr;
    gb::Widget* m_mapLayout = nullptr;
    gb::Widget* m_powerLayout = nullptr;  // null while closed
    bool m_busy = false;
    gb::UITextWidget* m_powerLabel = nullptr;
    gb::UITextWidget* m_goldLabel = nullptr;
    gb::UITextWidget* m_starLabel = nullptr;
    gb::Widget* m_powerIcon = nullptr;
    gb::Widget* m_goldIcon = nullptr;
    gb::UITextWidget* m_countdownLabel = nullptr;
    gb::UIScrollView* m_scrollView = nullptr;
    gb::Sprite* m_arrow = nullptr;
    gb::Widget* m_newestButton = nullptr;
    int m_maxLevel = 0;
    int m_levelToOpen = 0;
    TutorialData m_pendingGuide;
    int m_pendingSpriteKind = 0;
    std::vector<gb::Widget*> m_stepDots;  // in the scroll view's tree
    bool m_stepPhase = false;
    float m_stepTime = 0.0f;
};
