#include "GameMainControl.h"

#include "GameConfig.h"
#include "GameFinishLayer.h"
#include "GameLayer.h"

kbConfig* GameMainControl::createConfig() {
    auto* config = new GameConfig();
    config->init();
    return config;
}

kbFinishLayer* GameMainControl::createFinishLayer() {
    return GameFinishLayer::create();
}

kbGameLayer* GameMainControl::createGameLayer() {
    // Not GameLayer::create(): that runs init(), and the scene builder runs it
    // once more; a second init() would build a second physics world.
    auto* layer = new GameLayer();
    // Done by hand, as create() is bypassed.
    layer->autorelease();
    return layer;
}
