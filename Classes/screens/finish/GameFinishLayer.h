#pragma once
// The level-end popup (tag 113): the win view, the lose view and the two
// continue offers (out of moves, death bubble hit) with their countdown.
// The controller adds the popup to the running scene and calls display(); the
// level then loads one view and, for a win or a loss, passes the result with
// setData(). On a win the score counts up from 1 to the level's score. The
// popup closes itself with playRemoveAnim().
//
// The members are split by concern, each file calling only into this one:
// GameFinishLayer.cpp (life, buttons, closing), GameFinishLayerViews.cpp (the
// four views), GameFinishLayerContinue.cpp (the continue offers and their
// countdown), GameFinishLayerResult.cpp (the result and its rewards).
#include <json/json.h>

#include <functional>
#include <initializer_list>
#include <string>

#include "common/LevelCalls.h"
#include "profile/TutorialData.h"
#include "engine/scene/Layer.h"

namespace gb {
class Node;
class Ref;
class Widget;
class UILayer;
}  // namespace gb

struct Item;

// Which view the popup shows; the names are the dump's.
enum class FinishView { None, Win, Lose, GoOn, Dead };
const char* finishViewName(FinishView view);

class GameFinishLayer : public gb::LayerColor {
  public:
    static constexpr int kContinueSeconds = 10;

    static GameFinishLayer* create();

    bool init() override;
    ~GameFinishLayer() override;

    // The popup does not enable the back key; this is never delivered.
    void keyBackClicked() {}
    void display();
    void setData(bool win, int level, int score, int stars, int extra);
    void menuCallback(gb::Ref* sender, int event);
    void restartCallback(gb::Ref* sender, int event);
    void upgradeCallback(gb::Ref* sender, int event);
    void nextCallback(gb::Ref* sender, int event);
    void showAdCallback(gb::Ref* sender, int event);
    void setSign(int sign) { m_sign = sign; }
    void refreshPlayerIcon(int, const char*) {}
    int getSign() const { return m_sign; }
    // The games-service buttons (sign-in, leaderboard, achievements, share):
    // this build has no such service, so they only click.
    void signCallback(gb::Ref* sender, int event);
    void leaderboardCallback(gb::Ref* sender, int event);
    void achievementCallback(gb::Ref* sender, int event);
    void shareCallback(gb::Ref* sender, int event);
    // The win score's count-up, one step.
    void updateWinScore(float dt);
    int getTargetScore() const { return m_targetScore; }
    void playRemoveAnim();

    void loadWinView();
    void loadLoseView();
    void loadGoOnView();
    void loadDeadBubbleHittedView();

    // A tutorial the level hands over before setData (shown after the stars).
    void setTutorial(const TutorialData& tutorial);
    // The level the continue views report to; the level scene's level when
    // none is set.
    void setLevelCalls(LevelCalls level) {
        m_level = std::move(level);
        m_hasLevel = true;
    }

    void counter(float dt);
    void closeGoOnCallback(gb::Ref* sender, int event);
    void reviveCallback(gb::Ref* sender, int event);
    void addBubbleGoOnCallback(gb::Ref* sender, int event);
    void shopCallback(gb::Ref* sender, int event);

    FinishView getView() const { return m_view; }
    int getSecondsLeft() const { return m_secondsLeft; }
    int getStarsEarned() const { return m_starsEarned; }
    int getGoldPaid() const { return m_goldPaid; }
    bool isClosing() const { return m_closing; }
    // Under a later popup (the shop, a guide) this one takes no touches.
    bool isTopPopup() const;
    // A widget of the loaded view, or null.
    gb::Widget* findWidget(const char* name) const;
    // view, seconds, stars, score, gold (the dump's "finish" member).
    Json::Value dumpState() const;

  protected:
    // A short screen shows the named parts of a view whole.
    void keepOnScreen(gb::Widget* view, std::initializer_list<const char*> parts);
    // Loads a view's layout into the widget group; false (logged) when missing.
    gb::Widget* loadView(const char* layout, FinishView view);
    void hookButton(const char* name, void (GameFinishLayer::*handler)(gb::Ref*, int));
    void hookGetGoldButton();
    void loadContinueView(FinishView view);
    LevelCalls level() const;
    // The popup leaves its scene this frame; it stays alive until the frame ends,
    // since a button of its own is still being handled.
    void removeNow();
    // Buttons act once: false while the popup is closing or for other events.
    bool acceptTap(int event, const char* sound);
    // A tap on a continue offer: when the gold pays for it, `deliver` closes the
    // popup and hands back to the level.
    void payForContinue(int event, const Item& offer, const std::function<void()>& deliver);
    bool onTouchBegan(gb::Touch* touch) override;
    // While on stage the popup is the headless dump's "finish" member.
    void onEnter() override;
    void onExit() override;

    // Win view, in the order the result plays.
    void showWinResult(int level, int score, int stars);
    void playStarFlash(gb::Widget* star, float delay);
    float playPowerReward(float t);
    void playStarCheer(int stars, float t);
    void showWinGuide();
    void showWinGold(int score);

    gb::Node* m_container = nullptr;       // at the screen-fitting offset
    gb::UILayer* m_widgetGroup = nullptr;  // holds the view layout
    gb::Widget* m_scoreAddLabel = nullptr;
    gb::Widget* m_goldAddLabel = nullptr;
    gb::Widget* m_bestScoreLabel = nullptr;
    gb::Widget* m_panel = nullptr;       // "Image_dikuang"
    gb::Widget* m_middleStar = nullptr;  // "star_big_1"
    gb::Widget* m_winView = nullptr;
    gb::Widget* m_loseView = nullptr;
    gb::Widget* m_goOnView = nullptr;
    gb::Widget* m_deadView = nullptr;
    int m_starsEarned = 0;
    gb::Widget* m_addPowerImage = nullptr;
    gb::Widget* m_addPowerNum = nullptr;
    gb::Widget* m_getGoldButton = nullptr;
    gb::Widget* m_costLabel = nullptr;
    gb::Widget* m_counterLabel = nullptr;
    int m_secondsLeft = 0;
    gb::Widget* m_levelLabel = nullptr;
    bool m_hasTutorial = false;
    TutorialData m_tutorial;

    int m_sign = 1;
    FinishView m_view = FinishView::None;
    LevelCalls m_level;
    bool m_hasLevel = false;
    int m_playedLevel = 0;
    int m_score = 0;
    bool m_hasResult = false;
    int m_goldPaid = 0;
    bool m_closing = false;
    int m_targetScore = 0;
};
