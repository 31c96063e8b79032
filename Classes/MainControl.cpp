/*
 * Builds the start scene and the game scene, shifting each layer by the auto-fit offset when there
 * is one. The game layer is initialised, placed, displayed and started here, in that order.
 */
#include "MainControl.h"

#if __has_include("kbGameLayer.h")
#include "kbGameLayer.h"
// Without the header the layer type is incomplete, so the calls on it below are left out.
#define GB_HAVE_GAME_LAYER 1
#endif
#include "kbStartScene.h"
#include "wmAutoFitControl.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TransitionFade.h"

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
    // Both pointers are cleared first, so neither refers to the previous level while the new one
    // is built.
    m_gameScene = nullptr;
    m_gameLayer = nullptr;
    gb::Scene* scene = gb::Scene::create();
    m_gameScene = scene;
    kbGameLayer* layer = createGameLayer();
    m_gameLayer = layer;
#ifdef GB_HAVE_GAME_LAYER
    if (layer) {
        layer->init();
        if (m_autoFit) layer->setPosition(m_autoFit->getScreenCenterOffset());
        // Added before display() and startGame(), so both run with the layer already in its scene.
        scene->addChild(layer);
        layer->display();
        layer->startGame();
    }
#endif
    // The caller gets the transition, while m_gameScene keeps the scene inside it.
    return gb::TransitionFade::create(0.5f, scene);
}
