#include "ShoopLayer.h"

#include "engine/base/Log.h"

ShoopLayer* ShoopLayer::create() {
    auto* layer = new ShoopLayer();
    if (layer->init()) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

ShoopLayer::~ShoopLayer() {
    gb::log("ShoopLayer delete!!");
}

void ShoopLayer::display(ShopViewType view, int level, int extra) {
    m_level = level;
    m_extra = extra;
    showShop(view);
}

void ShoopLayer::playRemoveAnim() {
    removeFromParent();
}
