#pragma once
// Where a widget lies on the screen, for checks that a screen shows it whole.
#include <cstdlib>
#include <string>

#include "engine/base/Types.h"
#include "engine/director/Director.h"
#include "engine/ui/Widget.h"

// The box a widget covers on the screen, in design points.
inline gb::Rect screenBox(const gb::Widget* widget) {
    const gb::Size size = widget->getContentSize();
    const gb::Vec2 low = widget->convertToWorldSpace(gb::Vec2());
    const gb::Vec2 high = widget->convertToWorldSpace(gb::Vec2(size.width, size.height));
    return gb::Rect(low, gb::Size(high.x - low.x, high.y - low.y));
}

inline gb::Rect visibleBox() {
    const gb::Director* director = gb::Director::getInstance();
    return gb::Rect(director->getVisibleOrigin(), director->getVisibleSize());
}

inline bool showsWhole(const gb::Widget* widget) {
    const gb::Rect visible = visibleBox();
    const gb::Rect box = screenBox(widget);
    return visible.containsPoint(box.origin) &&
           visible.containsPoint(gb::Vec2(box.getMaxX(), box.getMaxY()));
}

// A screen of the design width and this height, fitted as the game fits it.
inline void useFrameHeight(int height) {
    gb::Director* director = gb::Director::getInstance();
    director->setFrameSize(480, height);
    director->setDesignResolutionSize(480, 800, gb::ResolutionPolicy::FixedWidth);
}

// Where the screen tests leave their pictures; made when missing.
inline std::string screenshotDir() {
    const std::string dir = std::string(GB_BINARY_DIR) + "/screenshots";
    (void)std::system(("mkdir -p '" + dir + "'").c_str());
    return dir;
}
