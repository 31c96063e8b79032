/*
 * Fits the design resolution to the configured size at a fixed width, keeps the vertical scale of
 * frame to design, and maps offset positions to screen ones.
 */
#include "control/wmAutoFitControl.h"

#include <cmath>

#include "profile/kbConfig.h"
#include "control/kbMainControl.h"
#include "engine/director/Director.h"

void wmAutoFitControl::setMode(int) {
    auto* director = gb::Director::getInstance();
    // The configuration's design size; without one the director keeps its own.
    gb::Size design = director->getDesignResolutionSize();
    if (kbMainControl* control = kbMainControl::getInst()) {
        if (kbConfig* config = control->getConfig())
            design = gb::Size(config->getDefaultWidth(), config->getDefaultHeight());
    }
    gb::Size frame = director->getFrameSize();
    // Taken from the design size chosen above, before the director is given it: a frame 960 high
    // over a design 640 high gives 1.5.
    scaleY = frame.height / design.height;
    director->setDesignResolutionSize(design.width, design.height,
                                      gb::ResolutionPolicy::FixedWidth);
}

void wmAutoFitControl::getScreenXYByOffset(float& x, float& y) const {
    // Both arguments are changed in place. The fraction of y is cut towards zero and its sign
    // dropped, so -12.7 becomes 12.
    x = x - offsetX;
    y = std::fabs(std::trunc(y));
}
