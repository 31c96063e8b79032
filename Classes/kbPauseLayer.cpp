/*
 * A pause popup whose display() does nothing and whose closing detaches it at once.
 */
#include "kbPauseLayer.h"

#include "engine/base/Log.h"

kbPauseLayer* kbPauseLayer::create() {
    return gb::createAutoreleased<kbPauseLayer>();
}

kbPauseLayer::~kbPauseLayer() {
    gb::log("kbPauseLayer delete!!");
}

void kbPauseLayer::display() {}

void kbPauseLayer::playRemoveAnim() {
    removeFromParent();
}
