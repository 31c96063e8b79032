#include "level/kbGameLayer.h"

#include "engine/base/Log.h"
#include "engine/ui/UILayer.h"
#include "control/kbMainControl.h"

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
    kbMainControl* control = kbMainControl::getInst();
    if (m_isFinished) {
        gb::log("start game removeFinishLayer---------------");
        if (control) control->removeFinishLayer();
    }
    if (m_isPaused) {
        gb::log("start game removeFinishLayer---------------");
        if (control) control->removePauseLayer();
    }
    m_isFinished = false;
    m_isPaused = false;
}

void kbGameLayer::keyBackClicked() {
    kbMainControl* control = kbMainControl::getInst();
    // A shop, settings or other view on top takes the key itself.
    if (control && control->isShowingOtherView()) return;
    if (m_isFinished) return;
    if (m_isPaused) {
        if (control) control->removePauseLayer();
        resume();
        return;
    }
    if (control && control->getGuideLayer()) return;
    // A pause popup still shrinking away after a resume: a quick second back
    // would pause the level again under a popup that is about to go.
    if (control && control->isShowingView(kPauseLayerTag)) return;
    if (control) control->addPauseLayer();
    pause(nullptr, 2);
}
