#pragma once
// The layer of the level-map scene (tag 112): the 60 level buttons on a
// scrolling path with their stars, the arrow with the player's animal on the
// newest level, the top bar (power, gold, stars, the regeneration countdown)
// and the power popup. A tap on an open level opens the shop's pre-level page,
// or the power popup below 3 power. After the newest level was won the map
// walks the arrow to the next level, unlocks it and opens it by itself.
//
// The layer builds the map, enters it and takes the back key; its parts are
// collaborators that share MapState and never call the layer back: the level
// path (MapLevels), the top bar (MapTopBar), the power popup (MapPowerPopup)
// and the unlock walk with the new-prop flight (MapUnlock). The headless dump
// is in kbStartSceneDump.cpp.
#include <string>

#include <json/json.h>

#include "engine/scene/Layer.h"
#include "screens/map/MapLevels.h"
#include "screens/map/MapPowerPopup.h"
#include "screens/map/MapState.h"
#include "screens/map/MapTopBar.h"
#include "screens/map/MapUnlock.h"

namespace gb {
class Sprite;
class UIScrollView;
class Widget;
}  // namespace gb

class kbStartScene : public gb::Layer {
  public:
    static kbStartScene* create();
    // The last map layer built (the level-end screen schedules a level on it).
    static kbStartScene* instance;
    // Adds the headless dump's "map" section (null while no map runs).
    static void registerDumpSection();

    kbStartScene();
    bool init() override;
    ~kbStartScene() override;
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

    void display();
    virtual void keyBackClicked();
    void onBackKey() override { keyBackClicked(); }
    // Edit opens the level editor at the first of the player's own levels.
    bool onGameKey(gb::Key key, gb::KeyPhase phase) override;

    // Level buttons.
    void showCurrenArrow();
    void showUnlockedLevel(int v);
    void showCurrentLevelLoaction();
    void delayStarMission(int level);
    void chooseMissionShow(int level);

    // Top bar.
    void refreshUI();
    void setShowMissionCanUse();

    // Power popup.
    void showAddPower();
    void showAddPowerUI();
    void removePowerLayout();

    // Unlock of the next level and the new-prop flight.
    void showCurrentLevelStep(int levelNumber);
    void loadUnlockGuide();
    void showPropGuide();

    bool isBusy() const { return m_state.busy; }
    bool isPowerPopupOpen() const { return m_power.isPowerOfferOpen(); }
    const std::string& getPowerPopupNextPoint() const { return m_power.shownNextPoint(); }
    int getNewestLevel() const { return m_state.maxLevel; }
    int getLevelToOpen() const { return m_state.levelToOpen; }
    gb::UIScrollView* getScrollView() const { return m_state.scrollView; }
    gb::Widget* getLevelButton(int level) const { return m_levels.levelButton(level); }
    gb::Sprite* getArrow() const { return m_levels.mapArrow(); }
    // The countdown as shown; empty while it is hidden (full power).
    std::string getCountdownText() const { return m_topBar.shownCountdown(); }
    Json::Value dumpState() const;

  private:
    void loadLayouts();
    void fitToVisibleArea();

    gb::Widget* m_startLayout = nullptr;
    gb::Widget* m_mapLayout = nullptr;
    MapState m_state;
    MapPowerPopup m_power;
    MapTopBar m_topBar;
    MapLevels m_levels;
    MapUnlock m_unlock;
};
