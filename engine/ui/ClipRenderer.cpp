#include "engine/ui/ClipRenderer.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace gb {

namespace {

// Where a point lies in the parallelogram of a quad: p = c0 + s (c1 - c0) + t (c3 - c0).
// Sprites and widgets only ever submit parallelograms (affine transforms of rectangles).
struct QuadFrame {
    Vec2 origin, edgeS, edgeT;
    float det = 0;

    explicit QuadFrame(const QuadVertex (&c)[4])
        : origin(c[0].position),
          edgeS(c[1].position - c[0].position),
          edgeT(c[3].position - c[0].position),
          det(edgeS.x * edgeT.y - edgeS.y * edgeT.x) {}

    void paramsOf(const Vec2& p, float& s, float& t) const {
        Vec2 d = p - origin;
        s = (d.x * edgeT.y - d.y * edgeT.x) / det;
        t = (edgeS.x * d.y - edgeS.y * d.x) / det;
    }
};

uint8_t mixChannel(const QuadVertex (&c)[4], float s, float t, uint8_t Color4B::*channel) {
    float value = (1 - s) * (1 - t) * (c[0].color.*channel) + s * (1 - t) * (c[1].color.*channel) +
                  s * t * (c[2].color.*channel) + (1 - s) * t * (c[3].color.*channel);
    return static_cast<uint8_t>(std::lround(std::clamp(value, 0.0f, 255.0f)));
}

// The vertex at parameters (s, t) of the quad, texture and colour interpolated.
QuadVertex vertexAt(const QuadVertex (&c)[4], const Vec2& position, float s, float t) {
    QuadVertex v;
    v.position = position;
    v.texCoord = c[0].texCoord * ((1 - s) * (1 - t)) + c[1].texCoord * (s * (1 - t)) +
                 c[2].texCoord * (s * t) + c[3].texCoord * ((1 - s) * t);
    v.color = Color4B(mixChannel(c, s, t, &Color4B::r), mixChannel(c, s, t, &Color4B::g),
                      mixChannel(c, s, t, &Color4B::b), mixChannel(c, s, t, &Color4B::a));
    return v;
}

// One half-plane step of polygon clipping.
template <typename Inside, typename Cross>
std::vector<Vec2> clipAgainst(const std::vector<Vec2>& polygon, Inside inside, Cross cross) {
    std::vector<Vec2> out;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Vec2& a = polygon[i];
        const Vec2& b = polygon[(i + 1) % polygon.size()];
        if (inside(a)) out.push_back(a);
        if (inside(a) != inside(b)) out.push_back(cross(a, b));
    }
    return out;
}

Vec2 crossAtX(const Vec2& a, const Vec2& b, float x) {
    float k = (x - a.x) / (b.x - a.x);
    return Vec2(x, a.y + (b.y - a.y) * k);
}

Vec2 crossAtY(const Vec2& a, const Vec2& b, float y) {
    float k = (y - a.y) / (b.y - a.y);
    return Vec2(a.x + (b.x - a.x) * k, y);
}

}  // namespace

void ClipRenderer::drawQuad(const Texture2D* texture, const QuadVertex (&corners)[4],
                            BlendMode blend) {
    float minX = corners[0].position.x, maxX = minX, minY = corners[0].position.y, maxY = minY;
    for (const QuadVertex& corner : corners) {
        minX = std::min(minX, corner.position.x);
        maxX = std::max(maxX, corner.position.x);
        minY = std::min(minY, corner.position.y);
        maxY = std::max(maxY, corner.position.y);
    }
    if (maxX <= clip_.getMinX() || minX >= clip_.getMaxX() || maxY <= clip_.getMinY() ||
        minY >= clip_.getMaxY())
        return;
    if (minX >= clip_.getMinX() && maxX <= clip_.getMaxX() && minY >= clip_.getMinY() &&
        maxY <= clip_.getMaxY()) {
        inner_->drawQuad(texture, corners, blend);
        return;
    }
    if (QuadFrame(corners).det == 0) return;  // a sliver with no area shows nothing
    bool axisAligned = corners[0].position.y == corners[1].position.y &&
                       corners[1].position.x == corners[2].position.x &&
                       corners[2].position.y == corners[3].position.y &&
                       corners[3].position.x == corners[0].position.x;
    if (axisAligned) {
        drawCroppedAxisAligned(texture, corners, blend);
    } else {
        drawClippedPolygon(texture, corners, blend);
    }
}

// The common case: the crop is again a rectangle, submitted in the same corner
// order so the renderer keeps its fast path for upright quads.
void ClipRenderer::drawCroppedAxisAligned(const Texture2D* texture, const QuadVertex (&corners)[4],
                                          BlendMode blend) {
    QuadFrame frame(corners);
    QuadVertex cropped[4];
    for (int i = 0; i < 4; ++i) {
        Vec2 p(std::clamp(corners[i].position.x, clip_.getMinX(), clip_.getMaxX()),
               std::clamp(corners[i].position.y, clip_.getMinY(), clip_.getMaxY()));
        float s, t;
        frame.paramsOf(p, s, t);
        cropped[i] = vertexAt(corners, p, s, t);
    }
    inner_->drawQuad(texture, cropped, blend);
}

// A turned quad cut by the rectangle is a convex polygon of up to eight corners,
// drawn as a fan of quads (the last one may be a triangle with a doubled corner).
void ClipRenderer::drawClippedPolygon(const Texture2D* texture, const QuadVertex (&corners)[4],
                                      BlendMode blend) {
    std::vector<Vec2> polygon;
    for (const QuadVertex& corner : corners) polygon.push_back(corner.position);
    const float left = clip_.getMinX(), right = clip_.getMaxX();
    const float bottom = clip_.getMinY(), top = clip_.getMaxY();
    polygon = clipAgainst(
        polygon, [&](const Vec2& p) { return p.x >= left; },
        [&](const Vec2& a, const Vec2& b) { return crossAtX(a, b, left); });
    polygon = clipAgainst(
        polygon, [&](const Vec2& p) { return p.x <= right; },
        [&](const Vec2& a, const Vec2& b) { return crossAtX(a, b, right); });
    polygon = clipAgainst(
        polygon, [&](const Vec2& p) { return p.y >= bottom; },
        [&](const Vec2& a, const Vec2& b) { return crossAtY(a, b, bottom); });
    polygon = clipAgainst(
        polygon, [&](const Vec2& p) { return p.y <= top; },
        [&](const Vec2& a, const Vec2& b) { return crossAtY(a, b, top); });
    if (polygon.size() < 3) return;

    QuadFrame frame(corners);
    std::vector<QuadVertex> vertices;
    for (const Vec2& p : polygon) {
        float s, t;
        frame.paramsOf(p, s, t);
        vertices.push_back(vertexAt(corners, p, s, t));
    }
    for (size_t i = 1; i + 1 < vertices.size(); i += 2) {
        const QuadVertex& last = i + 2 < vertices.size() ? vertices[i + 2] : vertices[i + 1];
        QuadVertex piece[4] = {vertices[0], vertices[i], vertices[i + 1], last};
        inner_->drawQuad(texture, piece, blend);
    }
}

}  // namespace gb
