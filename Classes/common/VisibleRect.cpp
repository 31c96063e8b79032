/*
 * Caches the director's visible area once and derives the edge midpoints, corners and centre from
 * it. All the getters go through rect(), so they agree with each other. The cache does not follow
 * later changes of the director by itself: reset must be called after one.
 */
#include "common/VisibleRect.h"

#include "engine/director/Director.h"

namespace {
gb::Rect g_visibleRect;
}

const gb::Rect& VisibleRect::rect() {
    // A zero size marks the cache as unread, so a director that still reports an empty area is
    // asked again next time.
    if (g_visibleRect.size.width == 0 && g_visibleRect.size.height == 0) {
        auto* director = gb::Director::getInstance();
        g_visibleRect.origin = director->getVisibleOrigin();
        g_visibleRect.size = director->getVisibleSize();
    }
    return g_visibleRect;
}

void VisibleRect::reset() {
    g_visibleRect = gb::Rect();
}

gb::Rect VisibleRect::getVisibleRect() {
    return rect();
}

gb::Vec2 VisibleRect::left() {
    const auto& r = rect();
    return gb::Vec2(r.getMinX(), r.getMidY());
}
gb::Vec2 VisibleRect::right() {
    const auto& r = rect();
    return gb::Vec2(r.getMaxX(), r.getMidY());
}
gb::Vec2 VisibleRect::top() {
    // With origin (0, 100) and size 640 x 960, the top is (320, 1060).
    const auto& r = rect();
    return gb::Vec2(r.getMidX(), r.getMaxY());
}
gb::Vec2 VisibleRect::bottom() {
    const auto& r = rect();
    return gb::Vec2(r.getMidX(), r.getMinY());
}
gb::Vec2 VisibleRect::center() {
    const auto& r = rect();
    return gb::Vec2(r.getMidX(), r.getMidY());
}
gb::Vec2 VisibleRect::leftTop() {
    const auto& r = rect();
    return gb::Vec2(r.getMinX(), r.getMaxY());
}
gb::Vec2 VisibleRect::rightTop() {
    const auto& r = rect();
    return gb::Vec2(r.getMaxX(), r.getMaxY());
}
gb::Vec2 VisibleRect::leftBottom() {
    const auto& r = rect();
    return gb::Vec2(r.getMinX(), r.getMinY());
}
gb::Vec2 VisibleRect::rightBottom() {
    const auto& r = rect();
    return gb::Vec2(r.getMaxX(), r.getMinY());
}
