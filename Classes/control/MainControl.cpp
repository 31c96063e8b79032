/*
 * Builds the map scene and the level scene for a controller whose subclass supplies the level
 * layer. The level layer is initialised, placed, added, displayed and started in that order, and
 * the scene comes back wrapped in a half-second fade. If its init() fails, the scene stays empty
 * and m_gameLayer is null.
 */
#include "control/MainControl.h"

#include "engine/base/Log.h"
#include "level/kbGameLayer.h"
#include "screens/map/kbStartScene.h"
#include "control/wmAutoFitControl.h"
#include "engine/scene/Scene.h"
#include "engine/director/TransitionFade.h"

MainControl::~MainControl() {
    m_gameScene = nullptr;
}

kbStartScene* MainControl::createStartLayer() {
    return kbStartScene::create();
}

gb::Scene* MainControl::createStartScene() {
    gb::Scene* scene = gb::Scene::create();
    kbStartScene* layer = createStartLayer();
    layer->display();
    scene->addChild(layer, kStartLayerZ, kStartLayerTag);
    if (m_autoFit) layer->setPosition(m_autoFit->getScreenCenterOffset());
    return scene;
}

gb::Scene* MainControl::createGameScene() {
    m_gameScene = nullptr;
    m_gameLayer = nullptr;
    gb::Scene* scene = gb::Scene::create();
    m_gameScene = scene;
    kbGameLayer* layer = createGameLayer();
    m_gameLayer = layer;
    if (layer && layer->init()) {
        if (m_autoFit) layer->setPosition(m_autoFit->getScreenCenterOffset());
        scene->addChild(layer);
        layer->display();
        layer->startGame();
    } else {
        gb::log("createGameScene: the level layer did not initialise");
        m_gameLayer = nullptr;
    }
    // m_gameScene keeps the scene inside the fade, not the transition returned here.
    return gb::TransitionFade::create(0.5f, scene);
}
