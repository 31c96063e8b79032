/*
 * Draws a percentage of a sprite's image itself, without adding the sprite as a child. draw()
 * picks one of two paths: a bar cuts a rectangle out of the image, and a radial timer builds a
 * triangle fan around the midpoint. Both take the sprite's drawn rectangle and corner texels, map
 * their own points through texelAt(), and tint with the timer's displayed colour. The setters
 * clamp their input, so the geometry can rely on fractions within 0..1 and a percentage within
 * 0..100.
 */
#include "engine/sprites/ProgressTimer.h"

#include <algorithm>
#include <cmath>

#include "engine/render/QuadDrawing.h"

namespace gb {
namespace {

float clamp01(float v) {
    return std::min(1.0f, std::max(0.0f, v));
}

// Texture pixels at a point of the drawn rectangle: the corners map affinely.
Vec2 texelAt(const Rect& drawn, const Vec2 uv[4], const Vec2& p) {
    // A rectangle with no width or height uses fraction 0 instead of dividing by zero.
    const float s = drawn.size.width > 0 ? (p.x - drawn.origin.x) / drawn.size.width : 0;
    const float t = drawn.size.height > 0 ? (p.y - drawn.origin.y) / drawn.size.height : 0;
    // uv[1] is bottom-left, uv[3] bottom-right, uv[0] top-left.
    return Vec2(uv[1].x + (uv[3].x - uv[1].x) * s + (uv[0].x - uv[1].x) * t,
                uv[1].y + (uv[3].y - uv[1].y) * s + (uv[0].y - uv[1].y) * t);
}

}  // namespace

ProgressTimer* ProgressTimer::create(Sprite* sprite) {
    auto* timer = new ProgressTimer();
    timer->init();
    timer->setAnchorPoint(Vec2(0.5f, 0.5f));
    timer->autorelease();
    if (sprite) {
        sprite->retain();
        timer->m_sprite = sprite;
        // The size is copied once; a later change of the sprite's size does not reach the timer by
        // itself.
        timer->setContentSize(sprite->getContentSize());
    }
    return timer;
}

ProgressTimer::~ProgressTimer() {
    if (m_sprite) m_sprite->release();
}

void ProgressTimer::setMidpoint(const Vec2& midpoint) {
    m_midpoint = Vec2(clamp01(midpoint.x), clamp01(midpoint.y));
}

void ProgressTimer::setBarChangeRate(const Vec2& rate) {
    m_barChangeRate = Vec2(clamp01(rate.x), clamp01(rate.y));
}

void ProgressTimer::setPercentage(float percentage) {
    if (std::isnan(percentage)) percentage = 0;
    m_percentage = std::min(100.0f, std::max(0.0f, percentage));
}

Rect ProgressTimer::visibleBarRegion() const {
    const float alpha = m_percentage / 100.0f;
    Rect r;
    // At 25 percent with rate (1, 0) and midpoint (0.5, 0.5) the width is 1 - 0.75 = 0.25 and the
    // height stays 1. The origin is then x = 0.5 * 0.75 = 0.375, so the bar covers 0.375 to 0.625
    // and grows both ways.
    r.size = Size(1 - m_barChangeRate.x * (1 - alpha), 1 - m_barChangeRate.y * (1 - alpha));
    r.origin = Vec2(m_midpoint.x * (1 - r.size.width), m_midpoint.y * (1 - r.size.height));
    return r;
}

void ProgressTimer::draw(Renderer* renderer, const AffineTransform& transform) {
    // The zero test matters for a bar with rate (0, 0), whose region is the full content at every
    // percentage.
    if (!m_sprite || m_sprite->isEmpty() || m_percentage <= 0) return;
    if (m_type == Type::Bar)
        drawBar(renderer, transform);
    else
        drawRadial(renderer, transform);
}

void ProgressTimer::drawBar(Renderer* renderer, const AffineTransform& transform) {
    const Size content = getContentSize();
    const Rect region = visibleBarRegion();
    const Rect drawn = m_sprite->drawnRect();
    // The visible region in node points, cut to where the frame actually has pixels.
    const float x0 = std::max(drawn.origin.x, region.origin.x * content.width);
    const float y0 = std::max(drawn.origin.y, region.origin.y * content.height);
    const float x1 = std::min(drawn.origin.x + drawn.size.width,
                              (region.origin.x + region.size.width) * content.width);
    const float y1 = std::min(drawn.origin.y + drawn.size.height,
                              (region.origin.y + region.size.height) * content.height);
    // Nothing is left when the region falls wholly outside the frame's pixels, as a low percentage
    // can when the drawn rectangle is smaller than the content.
    if (x1 <= x0 || y1 <= y0) return;
    Vec2 corners[4];
    m_sprite->cornerTexels(corners);
    Rect local;
    local.origin = Vec2(x0, y0);
    local.size = Size(x1 - x0, y1 - y0);
    // Same corner order as cornerTexels(): top left, bottom left, top right, bottom right.
    const Vec2 uv[4] = {
        texelAt(drawn, corners, Vec2(x0, y1)), texelAt(drawn, corners, Vec2(x0, y0)),
        texelAt(drawn, corners, Vec2(x1, y1)), texelAt(drawn, corners, Vec2(x1, y0))};
    drawTextureRect(renderer, m_sprite->getTexture(), m_sprite->getBlendMode(), local, uv,
                    transform, displayedColorOf(this));
}

void ProgressTimer::drawRadial(Renderer* renderer, const AffineTransform& transform) {
    const Rect drawn = m_sprite->drawnRect();
    const float w = drawn.size.width, h = drawn.size.height;
    if (w <= 0 || h <= 0) return;
    // The midpoint is taken within the drawn rectangle here, while bars apply it to the whole
    // content.
    const Vec2 centre(drawn.origin.x + m_midpoint.x * w, drawn.origin.y + m_midpoint.y * h);
    const float kTwoPi = 6.28318530718f;
    const float sweep = kTwoPi * m_percentage / 100.0f;
    // Sweep angles of the rectangle's corners, measured clockwise from straight up.
    std::vector<float> angles = {0};
    const Vec2 cornerPoints[4] = {
        Vec2(drawn.origin.x + w, drawn.origin.y + h), Vec2(drawn.origin.x + w, drawn.origin.y),
        Vec2(drawn.origin.x, drawn.origin.y), Vec2(drawn.origin.x, drawn.origin.y + h)};
    // Reversed sweeps run counter-clockwise: mirror x while measuring.
    const float mirror = m_reverse ? -1.0f : 1.0f;
    for (const Vec2& c : cornerPoints) {
        // Passing x before y puts angle 0 straight up and makes it grow clockwise. Negative
        // results are shifted into the 0 to two pi range that the sweep uses.
        float a = std::atan2(mirror * (c.x - centre.x), c.y - centre.y);
        if (a < 0) a += kTwoPi;
        // Only corners strictly inside the sweep become outline points. On a square with a central
        // midpoint at 50 percent, the right-hand corners at 45 and 135 degrees pass, so the
        // outline runs through 0, 45, 135 and 180 degrees.
        if (a > 0 && a < sweep) angles.push_back(a);
    }
    // The fan needs its points in sweep order, which the corner list does not give once angles
    // wrap or are mirrored. The end angle exceeds every kept one, so it can be appended after the
    // sort.
    std::sort(angles.begin(), angles.end());
    angles.push_back(sweep);

    Vec2 corners[4];
    m_sprite->cornerTexels(corners);
    std::vector<Vec2> points = {centre};
    for (float a : angles) {
        const float dx = mirror * std::sin(a), dy = std::cos(a);
        // Distance along the ray to the rectangle's edge.
        float t = 1e30f;
        // The nearest edge ahead of the ray wins. The thresholds skip edges the ray runs almost
        // parallel to, where the division would blow up.
        if (dx > 1e-6f) t = std::min(t, (drawn.origin.x + w - centre.x) / dx);
        if (dx < -1e-6f) t = std::min(t, (drawn.origin.x - centre.x) / dx);
        if (dy > 1e-6f) t = std::min(t, (drawn.origin.y + h - centre.y) / dy);
        if (dy < -1e-6f) t = std::min(t, (drawn.origin.y - centre.y) / dy);
        if (t > 1e29f) t = 0;
        points.push_back(Vec2(centre.x + dx * t, centre.y + dy * t));
    }
    std::vector<Vec2> uv;
    uv.reserve(points.size());
    // Each point takes the texel at its own place, so the image is uncovered rather than stretched
    // as the sweep grows.
    for (const Vec2& p : points) uv.push_back(texelAt(drawn, corners, p));
    drawTextureFan(renderer, m_sprite->getTexture(), m_sprite->getBlendMode(), points, uv,
                   transform, displayedColorOf(this));
}

}  // namespace gb
