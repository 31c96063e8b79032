/*
 * Builds, combines and inverts 2D affine transforms, and maps rectangles through them.
 */
#include "engine/base/Types.h"

#include <algorithm>

namespace gb {

// Positive angles turn clockwise: 90 degrees takes (1, 0) to about (0, -1).
AffineTransform AffineTransform::rotationDegrees(float degrees) {
    const double radians = degrees * M_PI / 180.0;
    const float cs = static_cast<float>(std::cos(radians));
    const float sn = static_cast<float>(std::sin(radians));
    // y is up, so a clockwise turn maps (1, 0) to (cos, -sin).
    return {cs, -sn, sn, cs, 0.f, 0.f};
}

// The result applies this transform first and t second, so order matters: a move by 5 in x
// followed by a doubling gives tx = 5 * 2 + 0 = 10.
AffineTransform AffineTransform::concat(const AffineTransform& t) const {
    return {a * t.a + b * t.c, a * t.b + b * t.d,          c * t.a + d * t.c,
            c * t.b + d * t.d, tx * t.a + ty * t.c + t.tx, tx * t.b + ty * t.d + t.ty};
}

AffineTransform AffineTransform::invert() const {
    const float det = a * d - b * c;
    // A transform that flattens the plane, such as a scale of 0, has no inverse; a default
    // transform is returned, avoiding a division by zero.
    if (det == 0.f) return {};
    const float inv = 1.f / det;
    return {d * inv, -b * inv, -c * inv, a * inv, (c * ty - d * tx) * inv, (b * tx - a * ty) * inv};
}

Rect AffineTransform::apply(const Rect& r) const {
    // All four corners are needed because a turn can make any of them the outermost; a 2 by 1
    // rectangle turned by 90 degrees gets bounds of about 1 by 2.
    const Vec2 p[4] = {apply(Vec2(r.getMinX(), r.getMinY())), apply(Vec2(r.getMaxX(), r.getMinY())),
                       apply(Vec2(r.getMinX(), r.getMaxY())),
                       apply(Vec2(r.getMaxX(), r.getMaxY()))};
    float minX = p[0].x, maxX = p[0].x, minY = p[0].y, maxY = p[0].y;
    for (const Vec2& q : p) {
        minX = std::min(minX, q.x);
        maxX = std::max(maxX, q.x);
        minY = std::min(minY, q.y);
        maxY = std::max(maxY, q.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

}  // namespace gb
