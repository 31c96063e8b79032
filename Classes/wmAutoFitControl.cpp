/*
 * Sets the director's design resolution and converts screen coordinates.
 */
#include "wmAutoFitControl.h"

#include <cmath>

#include "kbConfig.h"
#include "kbMainControl.h"
#include "engine/director/Director.h"

void wmAutoFitControl::setMode(int) {
    // These sizes stand in when there is no control or config yet.
    float designWidth = 480.0f, designHeight = 800.0f;
    if (kbMainControl* control = kbMainControl::getInst()) {
        if (kbConfig* config = control->getConfig()) {
            designWidth = config->getDefaultWidth();
            designHeight = config->getDefaultHeight();
        }
    }
    auto* director = gb::Director::getInstance();
    gb::Size frame = director->getFrameSize();
    // A frame 1600 high with a design height of 800 gives 2.
    scaleY = frame.height / designHeight;
    director->setDesignResolutionSize(designWidth, designHeight, gb::ResolutionPolicy::FixedWidth);
}

void wmAutoFitControl::getScreenXYByOffset(float& x, float& y) const {
    x = x - offsetX;
    // Drops the fraction, then the sign: -12.7 becomes 12.
    y = std::fabs(std::trunc(y));
}
