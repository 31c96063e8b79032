/*
 * A plain popup: display() does nothing and closing has no animation.
 */
#include "kbFinishLayer.h"

kbFinishLayer* kbFinishLayer::create() {
    return gb::createAutoreleased<kbFinishLayer>();
}

void kbFinishLayer::display() {}

void kbFinishLayer::playRemoveAnim() {
    removeFromParent();
}
