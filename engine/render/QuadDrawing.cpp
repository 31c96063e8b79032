/*
 * Places rectangles and fans of a texture in the frame as quads for Renderer::drawQuad(). Both
 * drawing functions first skip what cannot show, then build each corner with vertexAt(), which
 * applies the transform to the position and the factors from texelScale() to the texel. Nothing is
 * kept between calls.
 */
#include "engine/render/QuadDrawing.h"

#include "engine/render/Texture2D.h"

namespace gb {
namespace {

// Multiplying by this turns texture pixels into coordinates from 0 to 1: texel 16 of a
// 64-pixel-wide texture becomes 0.25. Without a texture every coordinate is 0.
Vec2 texelScale(const Texture2D* texture) {
    if (!texture || texture->getPixelsWide() <= 0 || texture->getPixelsHigh() <= 0)
        return Vec2(0, 0);
    return Vec2(1.0f / float(texture->getPixelsWide()), 1.0f / float(texture->getPixelsHigh()));
}

QuadVertex vertexAt(const AffineTransform& t, const Vec2& p, const Vec2& texel, const Vec2& scale,
                    const Color4B& color) {
    QuadVertex v;
    v.position = t.apply(p);
    v.texCoord = Vec2(texel.x * scale.x, texel.y * scale.y);
    v.color = color;
    return v;
}

}  // namespace

void drawTextureRect(Renderer* renderer, const Texture2D* texture, BlendMode blend,
                     const Rect& local, const Vec2 texels[4], const AffineTransform& transform,
                     const Color4B& color) {
    if (!renderer || color.a == 0 || local.size.width <= 0 || local.size.height <= 0) return;
    const Vec2 scale = texelScale(texture);
    const float x0 = local.getMinX(), y0 = local.getMinY();
    const float x1 = local.getMaxX(), y1 = local.getMaxY();
    // Corners go out bottom-left, bottom-right, top-right, top-left, while texels come top-left
    // first, hence the picks 1, 3, 2, 0.
    const QuadVertex corners[4] = {
        vertexAt(transform, Vec2(x0, y0), texels[1], scale, color),
        vertexAt(transform, Vec2(x1, y0), texels[3], scale, color),
        vertexAt(transform, Vec2(x1, y1), texels[2], scale, color),
        vertexAt(transform, Vec2(x0, y1), texels[0], scale, color),
    };
    renderer->drawQuad(texture, corners, blend);
}

void drawTextureFan(Renderer* renderer, const Texture2D* texture, BlendMode blend,
                    const std::vector<Vec2>& points, const std::vector<Vec2>& texels,
                    const AffineTransform& transform, const Color4B& color) {
    if (!renderer || color.a == 0 || points.size() < 3 || points.size() != texels.size()) return;
    const Vec2 scale = texelScale(texture);
    const QuadVertex centre = vertexAt(transform, points[0], texels[0], scale, color);
    // Five points give three quads. With the batcher's indices 3, 0, 1, 1, 2, 3 the first triangle
    // is b, centre, a, and the second, a, b, b, has no area.
    for (size_t i = 1; i + 1 < points.size(); ++i) {
        const QuadVertex a = vertexAt(transform, points[i], texels[i], scale, color);
        const QuadVertex b = vertexAt(transform, points[i + 1], texels[i + 1], scale, color);
        const QuadVertex corners[4] = {centre, a, b, b};
        renderer->drawQuad(texture, corners, blend);
    }
}

}  // namespace gb
