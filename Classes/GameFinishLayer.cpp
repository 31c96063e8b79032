#include "GameFinishLayer.h"

GameFinishLayer* GameFinishLayer::create() {
    auto* layer = new GameFinishLayer();
    if (layer->init()) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}
