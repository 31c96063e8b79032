/*
 * Supplies the concrete configuration, level-end popup and level layer behind the base
 * controller's creation points.
 */
#include "control/GameMainControl.h"

#include "profile/GameConfig.h"
#include "screens/finish/GameFinishLayer.h"
#include "level/GameLayer.h"

std::unique_ptr<kbConfig> GameMainControl::createConfig() {
    auto config = std::make_unique<GameConfig>();
    config->init();
    return config;
}

kbFinishLayer* GameMainControl::createFinishLayer() {
    return GameFinishLayer::create();
}

kbGameLayer* GameMainControl::createGameLayer() {
    // Not GameLayer::create(): the scene builder runs init() itself.
    auto* layer = new GameLayer();
    // The caller gets no ownership to release; adding the layer to a scene keeps it alive.
    layer->autorelease();
    return layer;
}
