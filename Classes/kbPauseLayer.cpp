#include "kbPauseLayer.h"

#include "engine/base/Log.h"

kbPauseLayer* kbPauseLayer::create() {
    auto* layer = new kbPauseLayer();
    if (layer->init()) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

kbPauseLayer::~kbPauseLayer() {
    gb::log("kbPauseLayer delete!!");
}

void kbPauseLayer::display() {}

void kbPauseLayer::playRemoveAnim() {
    removeFromParent();
}
