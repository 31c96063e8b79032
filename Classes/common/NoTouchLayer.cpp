/*
 * Sets up one-by-one touch handling with swallowing, so that the touch it accepts goes no further.
 */
#include "common/NoTouchLayer.h"

NoTouchLayer* NoTouchLayer::create() {
    return gb::createAutoreleased<NoTouchLayer>();
}

bool NoTouchLayer::init() {
    if (!gb::Layer::init()) return false;
    setTouchMode(gb::TouchMode::OneByOne);
    setTouchPriority(kTouchPriority);
    setSwallowsTouches(true);
    setTouchEnabled(true);
    return true;
}
