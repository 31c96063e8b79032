#include "level/kbGameLayer.h"

#include "engine/base/Log.h"
#include "engine/ui/UILayer.h"
#include "common/Navigator.h"
#include "common/PopupTags.h"
#include "common/RunningScene.h"

bool kbGameLayer::init() {
    if (!gb::Layer::init()) return false;
    m_isPaused = false;
    m_isFinished = false;
    setTouchEnabled(true);
    setKeypadEnabled(true);
    gb::UILayer* ui = gb::UILayer::create();
    ui->scheduleUpdate();
    addChild(ui, 12000);
    m_uiLayer = ui;
    return true;
}

void kbGameLayer::startGame() {
    // Popups belong to the controller; a leftover one would cover the new level.
    Navigator* nav = Navigator::active();
    if (m_isFinished) {
        gb::log("start game removeFinishLayer---------------");
        if (nav) nav->closeLevelEnd();
    }
    if (m_isPaused) {
        gb::log("start game removeFinishLayer---------------");
        if (nav) nav->closePause();
    }
    m_isFinished = false;
    m_isPaused = false;
}

void kbGameLayer::keyBackClicked() {
    Navigator* nav = Navigator::active();
    // A shop, settings or other view on top takes the key itself.
    if (nav && runningSceneShowsOtherView()) return;
    if (m_isFinished) return;
    if (m_isPaused) {
        if (nav) nav->closePause();
        resume();
        return;
    }
    if (nav && runningSceneChild(kGuideLayerTag)) return;
    // A pause popup still shrinking away after a resume: a quick second back
    // would pause the level again under a popup that is about to go.
    if (nav && runningSceneChild(kPauseLayerTag)) return;
    if (nav) nav->openPausePopup();
    pause(nullptr, 2);
}

LevelCalls kbGameLayer::popupCalls() {
    LevelCalls calls;
    calls.declineContinue = [this] { closeGoOn(); };
    calls.endWithoutContinue = [this] { hitDead(); };
    calls.reviveAfterDeathHit = [this] { revive(); };
    calls.continueWithMoreMoves = [this] { addedBubbleGoOn(); };
    calls.resumeAfterPause = [this] { resume(); };
    calls.beforeLeaving = [this] { leaveLevel(); };
    calls.playedLevelIndex = [this] { return levelIndex(); };
    return calls;
}
