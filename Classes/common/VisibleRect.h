#pragma once
// The visible part of the design screen, in design coordinates. Read from the
// director the first time it is asked for while still empty.
#include "engine/base/Types.h"

class VisibleRect {
  public:
    static gb::Rect getVisibleRect();

    static gb::Vec2 left();
    static gb::Vec2 right();
    static gb::Vec2 top();
    static gb::Vec2 bottom();
    static gb::Vec2 center();
    static gb::Vec2 leftTop();
    static gb::Vec2 rightTop();
    static gb::Vec2 leftBottom();
    static gb::Vec2 rightBottom();

    // Forgets the rectangle so the next call reads it again (a new design
    // resolution, tests).
    static void reset();

  private:
    static const gb::Rect& rect();
};
