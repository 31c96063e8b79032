/*
 * Stores the level and extra value before switching the shop to the requested page, and closes the
 * popup by detaching it from its parent at once.
 */
#include "ShoopLayer.h"

#include "engine/base/Log.h"

ShoopLayer* ShoopLayer::create() {
    return gb::createAutoreleased<ShoopLayer>();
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
