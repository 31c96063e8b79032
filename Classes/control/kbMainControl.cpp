#include "control/kbMainControl.h"

#include <cstdlib>

#include "guide/GuideLayer.h"
#include "screens/popups/NewPropOwnedLayer.h"
#include "screens/popups/SettingLayer.h"
#include "screens/shop/ShoopLayer.h"
#include "profile/kbConfig.h"
#include "screens/finish/kbFinishLayerForGoogle.h"
#include "screens/popups/kbLoadingLayer.h"
#include "screens/popups/kbPauseLayer.h"
#include "screens/map/kbStartScene.h"
#include "control/wmAutoFitControl.h"
#include "engine/director/Director.h"
#include "engine/base/Log.h"
#include "engine/platform/StartSeed.h"
#include "engine/scene/Scene.h"

namespace {
kbMainControl* g_instance = nullptr;
}

kbMainControl* kbMainControl::getInst() {
    return g_instance;
}
void kbMainControl::setInst(kbMainControl* control) {
    g_instance = control;
    kbGameJaveCallbackInterface::setReceiver(control);
}

kbMainControl::kbMainControl() = default;

kbMainControl::~kbMainControl() {
    if (g_instance == this) setInst(nullptr);
}

void kbMainControl::init() {
    srand48(gb::StartSeed::value());
    m_config = createConfig();
    m_autoFit = std::make_unique<wmAutoFitControl>();
    m_autoFit->setMode(1);
    if (m_config) m_config->preLoadPlist();
    kbLoadingLayer* loading = kbLoadingLayer::create();
    if (!loading || !loading->start()) start();
}

void kbMainControl::start() {
    gb::Director::getInstance()->runWithScene(createStartScene());
}

void kbMainControl::toStartScene() {
    gb::Director::getInstance()->replaceScene(createStartScene());
}

void kbMainControl::toGameScene() {
    gb::Director::getInstance()->replaceScene(createGameScene());
}

kbPauseLayer* kbMainControl::createPauseLayer() {
    return kbPauseLayer::create();
}
kbFinishLayer* kbMainControl::createFinishLayer() {
    return kbFinishLayerForGoogle::create();
}
ShoopLayer* kbMainControl::createShoopLayer() {
    return ShoopLayer::create();
}
GuideLayer* kbMainControl::createGuideLayer() {
    return GuideLayer::create();
}
NewPropOwnedLayer* kbMainControl::createNewPropOwnedLayer() {
    return NewPropOwnedLayer::create();
}
SettingLayer* kbMainControl::createSettingLayer() {
    return SettingLayer::create();
}

gb::Node* kbMainControl::runningChild(int tag) const {
    gb::Scene* scene = gb::Director::getInstance()->getRunningScene();
    return scene ? scene->getChildByTag(tag) : nullptr;
}

bool kbMainControl::addToRunningScene(gb::Node* popup, int z, int tag) const {
    gb::Scene* scene = gb::Director::getInstance()->getRunningScene();
    if (!scene || !popup) {
        gb::log("kbMainControl: no running scene for popup %d", tag);
        return false;
    }
    scene->addChild(popup, z, tag);
    return true;
}

kbPauseLayer* kbMainControl::addPauseLayer() {
    if (auto* shown = dynamic_cast<kbPauseLayer*>(runningChild(kPauseLayerTag))) return shown;
    kbPauseLayer* layer = createPauseLayer();
    if (!addToRunningScene(layer, kPopupZ, kPauseLayerTag)) return nullptr;
    layer->display();
    return layer;
}

void kbMainControl::removePauseLayer() {
    if (auto* layer = dynamic_cast<kbPauseLayer*>(runningChild(kPauseLayerTag)))
        layer->playRemoveAnim();
}

kbFinishLayer* kbMainControl::addFinishLayer() {
    kbFinishLayer* layer = createFinishLayer();
    if (!addToRunningScene(layer, kPopupZ, kFinishLayerTag)) return nullptr;
    layer->display();
    return layer;
}

void kbMainControl::removeFinishLayer() {
    gb::log("removeFinishLayer ");
    if (auto* layer = dynamic_cast<kbFinishLayer*>(runningChild(kFinishLayerTag))) {
        gb::log("removeFinishLayer playRemoveAnim");
        layer->playRemoveAnim();
    }
}

GuideLayer* kbMainControl::addGuideLayer(TutorialData data) {
    if (data.isEmpty()) return nullptr;
    GuideLayer* layer = createGuideLayer();
    if (!addToRunningScene(layer, kGuideLayerZ, kGuideLayerTag)) return nullptr;
    layer->display(data);
    return layer;
}

GuideLayer* kbMainControl::getGuideLayer() const {
    return dynamic_cast<GuideLayer*>(runningChild(kGuideLayerTag));
}

int kbMainControl::getGuidingId() const {
    GuideLayer* guide = getGuideLayer();
    return guide ? guide->getData().GuideID : 0;
}

ShoopLayer* kbMainControl::addShoopLayer(ShopViewType view, int a, int b) {
    if (ShoopLayer* shop = getShoopLayer()) {
        shop->showShop(view);
        return shop;
    }
    ShoopLayer* shop = createShoopLayer();
    if (!addToRunningScene(shop, kPopupZ, kShoopLayerTag)) return nullptr;
    shop->display(view, a, b);
    return shop;
}

ShoopLayer* kbMainControl::getShoopLayer() const {
    return dynamic_cast<ShoopLayer*>(runningChild(kShoopLayerTag));
}

SettingLayer* kbMainControl::addSettingLayer() {
    if (auto* shown = dynamic_cast<SettingLayer*>(runningChild(kSettingLayerTag))) return shown;
    SettingLayer* layer = createSettingLayer();
    if (!addToRunningScene(layer, kPopupZ, kSettingLayerTag)) return nullptr;
    layer->display();
    return layer;
}

NewPropOwnedLayer* kbMainControl::addNewPropOwnedLayer(TutorialData data) {
    if (data.isEmpty()) return nullptr;
    NewPropOwnedLayer* layer = createNewPropOwnedLayer();
    if (!addToRunningScene(layer, kPopupZ, kNewPropOwnedLayerTag)) return nullptr;
    layer->display(data);
    return layer;
}

bool kbMainControl::isShowingOtherView() const {
    gb::Scene* scene = gb::Director::getInstance()->getRunningScene();
    if (!scene) return false;
    for (gb::Node* child : scene->getChildren())
        if (child->getTag() >= kOtherViewFirst && child->getTag() <= kOtherViewLast) return true;
    return false;
}

bool kbMainControl::isShowingView(int tag) const {
    return runningChild(tag) != nullptr;
}

int kbMainControl::onJavaCall(int kind, int value, int extra) {
    if (kind != 0) return 0;
    if (m_config) m_config->setSignState(value);
    if (auto* finish = dynamic_cast<kbFinishLayer*>(runningChild(kFinishLayerTag)))
        finish->setSign(value);
    // The level map designates no sign-state widget, so it stays as it is.
    return 0;
}

int kbMainControl::onJavaCallLeaderBoard(const char* name, const char* picture, const char* score,
                                         const char* extra, int isMe) {
    auto player = std::make_unique<ldPlayer>();
    player->name = name ? name : "";
    player->picture = picture ? picture : "";
    player->score = score ? score : "";
    player->extra = extra ? extra : "";
    player->isMe = isMe;
    gb::log("name = %s", player->name.c_str());
    m_aroundPlayers.push_back(std::move(player));
    return 0;
}

void kbMainControl::clearAroundPlayers() {
    m_aroundPlayers.clear();
}
