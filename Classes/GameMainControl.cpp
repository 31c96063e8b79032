#include "GameMainControl.h"

#include "GameConfig.h"
#include "GameFinishLayer.h"
#include "engine/base/Log.h"
#if __has_include("GameLayer.h")
#include "GameLayer.h"
#define GB_HAVE_GAME_LAYER 1
#endif

kbConfig* GameMainControl::createConfig() {
    auto* config = new GameConfig();
    config->init();
    return config;
}

kbFinishLayer* GameMainControl::createFinishLayer() {
    return GameFinishLayer::create();
}

kbGameLayer* GameMainControl::createGameLayer() {
#ifdef GB_HAVE_GAME_LAYER
    return GameLayer::create();
#else
    gb::log("createGameLayer: the level layer is not part of this build");
    return nullptr;
#endif
}
