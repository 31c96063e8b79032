/*
 * Runs the level map's layer: it publishes itself through a static pointer, answers the back key
 * with the loading screen, and opens a chosen level after a short delay.
 */
#include "kbStartScene.h"

#include "PopupTags.h"
#include "kbLoadingLayer.h"
#include "wmGameSound.h"
#include "engine/director/Director.h"
#include "engine/base/Log.h"
#include "engine/scene/Scene.h"

kbStartScene* kbStartScene::instance = nullptr;

namespace {
const int kTouchBlockerTag = 120;
}

kbStartScene* kbStartScene::create() {
    return gb::createAutoreleased<kbStartScene>();
}

bool kbStartScene::init() {
    if (!gb::Layer::init()) return false;
    setKeypadEnabled(true);
    instance = this;
    return true;
}

kbStartScene::~kbStartScene() {
    // A newer map layer may already have taken the pointer, and destroying the older one must not
    // clear it.
    if (instance == this) instance = nullptr;
    gb::log("kbStartScene delete!!!");
}

void kbStartScene::display() {}

void kbStartScene::keyBackClicked() {
    gb::Scene* scene = gb::Director::getInstance()->getRunningScene();
    if (!scene || scene != getParent()) return;
    // Another popup on the scene handles the key itself.
    if (scene->getChildrenCount() > 1 || getChildByTag(kTouchBlockerTag)) return;
    wmGameSound::getInst()->playEffect("res/music/ogg/Click.ogg");
    if (kbLoadingLayer* loading = kbLoadingLayer::create()) loading->start();
}

void kbStartScene::delayStarMission(int level) {
    m_levelToOpen = level;
    // The level is read from the member when the timer fires, so the value held then decides what
    // opens.
    scheduleOnce([this](float) { chooseMissionShow(m_levelToOpen); }, 0.2f, "delayStarMission");
}
