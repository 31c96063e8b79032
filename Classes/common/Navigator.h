#pragma once
// The way screens, guides and the level ask the application controller for
// something (go to the map or a level, open a popup, read the configuration)
// without knowing it: the controller fills these callbacks and makes them the
// active ones while it is the controller. With no controller there is no
// active navigator, and callers do what they did with no controller: nothing.
#include <functional>

#include "common/LevelCalls.h"

namespace gb {
class Scene;
}
class EditorSession;
class GameConfig;
enum class PayRefusal;
class wmAutoFitControl;
struct TutorialData;

// Pages of the shop.
enum ShopViewType : int {
    SHOP_VIEW_SUIT = 0,
    SHOP_VIEW_PRELEVEL = 2,
};

// What the level hands the level-end popup when it ends or offers a continue.
struct LevelEndRequest {
    enum class View { GoOn, DeadBubbleHit, Win, Lose };
    View view = View::Lose;
    LevelCalls level;                        // the continue views report to it
    const TutorialData* tutorial = nullptr;  // shown after the result, when any
    // The result of a win or a loss (the continue views carry none).
    bool hasResult = false;
    bool won = false;
    int levelIndex = 0;
    int score = 0;
    int stars = 0;
    int extra = 0;
};

struct Navigator {
    // The controller's navigator while one is the controller, else null.
    static Navigator* active();
    static void setActive(Navigator* navigator);
    // Tells the player why a purchase was refused, through the active navigator.
    static void sayPurchaseRefused(PayRefusal why);

    // What the controller holds; each may give null.
    std::function<GameConfig*()> currentConfig;
    std::function<wmAutoFitControl*()> screenFit;
    // The level of the level scene, when there is one.
    std::function<LevelCalls()> runningLevelCalls;

    // Scenes.
    std::function<void()> openMap;
    // Back to a new map, which opens the level's pre-level page 0.2 s later
    // (a restart or the next level).
    std::function<void(int level)> openMapAtLevel;
    std::function<void()> openLevel;
    std::function<gb::Scene*()> buildMapScene;
    // The level editor at level `number` (1-based; past 60 the player's own).
    std::function<void(int number)> openEditor;
    // The editing session, while there is one.
    std::function<EditorSession*()> editorSession;

    // Popups.
    std::function<void(const TutorialData&)> openGuide;
    // The id of the guide on show, 0 with none.
    std::function<int()> shownGuideId;
    std::function<void(ShopViewType view, int level, int extra)> openShop;
    std::function<void()> openSettings;
    std::function<void(const TutorialData&)> openNewPropPopup;
    std::function<void()> openPausePopup;
    std::function<void()> closePause;
    std::function<void()> closeLevelEnd;
    // False when no popup could be added.
    std::function<bool(const LevelEndRequest&)> openLevelEnd;
    std::function<void()> forgetNeighbours;
    // A purchase was refused: tell the player why, over any screen.
    std::function<void(PayRefusal why)> tellPayRefusal;

    // A guide of the level's own steps closing: whether the level moves its step on
    // after it (not while the level itself waits), and doing that once it has gone.
    std::function<bool()> levelMovesOnAfterGuide;
    std::function<void()> moveLevelPastGuide;
};
