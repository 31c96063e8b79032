#include "kbFinishLayer.h"

kbFinishLayer* kbFinishLayer::create() {
    auto* layer = new kbFinishLayer();
    if (layer->init()) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

void kbFinishLayer::display() {}

void kbFinishLayer::playRemoveAnim() {
    removeFromParent();
}
