#pragma once
// Fits the design screen onto any frame: the design width always spans the
// screen and the visible design height follows the screen's aspect ratio.
#include "engine/base/Types.h"

class wmAutoFitControl {
  public:
    // The mode is kept for callers and ignored. Sets the director's design
    // resolution to `design` (the configuration's design size).
    void setMode(int mode, gb::Size design);
    // Without a configuration: the director's own design size.
    void setMode(int mode);

    gb::Vec2 getScreenCenterOffset() const { return gb::Vec2(offsetX, offsetY); }
    // A touch in place: x less the offset, y made a whole non-negative number.
    void getScreenXYByOffset(float& x, float& y) const;

    float getScaleY() const { return scaleY; }

    float scaleY = 1.0f;  // frame height / design height
    float offsetX = 0.0f;
    float offsetY = 0.0f;
};
