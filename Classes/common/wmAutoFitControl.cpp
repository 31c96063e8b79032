/*
 * Applies a fixed-width design resolution and keeps the height ratio for callers.
 */
#include "common/wmAutoFitControl.h"

#include <cmath>

#include "engine/director/Director.h"

void wmAutoFitControl::setMode(int, gb::Size design) {
    auto* director = gb::Director::getInstance();
    gb::Size frame = director->getFrameSize();
    // A frame 1280 high with a design 960 high gives 1.33.
    scaleY = frame.height / design.height;
    director->setDesignResolutionSize(design.width, design.height,
                                      gb::ResolutionPolicy::FixedWidth);
}

void wmAutoFitControl::setMode(int mode) {
    setMode(mode, gb::Director::getInstance()->getDesignResolutionSize());
}

void wmAutoFitControl::getScreenXYByOffset(float& x, float& y) const {
    x = x - offsetX;
    // Truncation comes before the sign is dropped, so -3.7 becomes 3.
    y = std::fabs(std::trunc(y));
}
