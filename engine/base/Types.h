/*
 * Vectors, sizes and rectangles carry geometry as floats, the colour types hold bytes or floats,
 * and AffineTransform maps points and rectangles between coordinate spaces. They are copied freely
 * and own nothing, and their operators return new values except for the compound assignments on
 * Vec2. Rect is built from a Vec2 and a Size, and the colour types convert from bytes towards
 * floats. Equality is exact throughout, with no tolerance for rounding. A transform is usually
 * built by one of the static factories, chained with concat and then used through apply.
 */
#pragma once
// Plain value types of the framework: points, sizes, rectangles, colours and 2D
// affine transforms. Coordinates are design points with y pointing up.
#include <cmath>
#include <cstdint>

namespace gb {

struct Vec2 {
    float x = 0.f;
    float y = 0.f;

    constexpr Vec2() = default;
    constexpr Vec2(float px, float py) : x(px), y(py) {}

    constexpr Vec2 operator+(const Vec2& o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(const Vec2& o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    // The divisor must be non-zero for a finite result; it is not checked here.
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    Vec2& operator+=(const Vec2& o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    Vec2& operator-=(const Vec2& o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    Vec2& operator*=(float s) {
        x *= s;
        y *= s;
        return *this;
    }
    Vec2& operator/=(float s) {
        x /= s;
        y /= s;
        return *this;
    }
    // Exact comparison: two positions reached by different arithmetic can differ in the last bit
    // and then count as unequal.
    constexpr bool operator==(const Vec2& o) const { return x == o.x && y == o.y; }
    constexpr bool operator!=(const Vec2& o) const { return !(*this == o); }

    float length() const { return std::sqrt(x * x + y * y); }
    // Saves the square root when lengths are only compared, but the other side must be squared
    // too: (3, 4) gives 25, to be held against a radius of 5 as 5 * 5.
    constexpr float lengthSquared() const { return x * x + y * y; }
    float distance(const Vec2& o) const { return (*this - o).length(); }
    constexpr float dot(const Vec2& o) const { return x * o.x + y * o.y; }
    // The sign tells the turn from this vector to o: positive is counter-clockwise with y up, so
    // (1, 0) cross (0, 1) is 1 and the reverse order gives -1. Parallel vectors give 0.
    constexpr float cross(const Vec2& o) const { return x * o.y - y * o.x; }
    // Unit vector in the same direction; the zero vector stays zero.
    Vec2 getNormalized() const {
        // The length is tested before dividing so that no NaN comes out. (3, 4) has length 5 and
        // gives (0.6, 0.8). A vector so short that its squares underflow to 0 also ends up as the
        // zero vector.
        float len = length();
        return len > 0.f ? Vec2(x / len, y / len) : Vec2();
    }
    // Angle from the positive x axis, radians, counter-clockwise.
    float getAngle() const { return std::atan2(y, x); }
};

// Lets the factor stand on the left; it forwards to the member so both orders give the same
// result.
constexpr Vec2 operator*(float s, const Vec2& v) {
    return v * s;
}

struct Size {
    float width = 0.f;
    float height = 0.f;

    constexpr Size() = default;
    constexpr Size(float w, float h) : width(w), height(h) {}

    constexpr Size operator*(float s) const { return {width * s, height * s}; }
    constexpr Size operator/(float s) const { return {width / s, height / s}; }
    constexpr bool operator==(const Size& o) const {
        return width == o.width && height == o.height;
    }
    constexpr bool operator!=(const Size& o) const { return !(*this == o); }
};

struct Rect {
    Vec2 origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(const Vec2& o, const Size& s) : origin(o), size(s) {}
    constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}

    constexpr float getMinX() const { return origin.x; }
    // Half the width is added to the left edge, so the result is in the same space as origin: x 10
    // with width 40 gives 30.
    constexpr float getMidX() const { return origin.x + size.width * 0.5f; }
    constexpr float getMaxX() const { return origin.x + size.width; }
    constexpr float getMinY() const { return origin.y; }
    constexpr float getMidY() const { return origin.y + size.height * 0.5f; }
    constexpr float getMaxY() const { return origin.y + size.height; }

    // Edges count as inside.
    constexpr bool containsPoint(const Vec2& p) const {
        // Because both ends are inclusive, a point on a shared edge belongs to both neighbours:
        // (10, 5) is in {0, 0, 10, 10} and in {10, 0, 10, 10}. The size must not be negative,
        // since the maximum would then lie below the minimum and no point could match.
        return p.x >= getMinX() && p.x <= getMaxX() && p.y >= getMinY() && p.y <= getMaxY();
    }
    // Rectangles that only share an edge do not intersect.
    constexpr bool intersectsRect(const Rect& r) const {
        // Looks for a gap on each of the four sides and negates the result. For {0, 0, 10, 10} and
        // {10, 0, 10, 10} the first test is 10 <= 10, so they are apart. A zero-sized rectangle
        // strictly inside another still intersects it, as none of the four tests holds.
        return !(getMaxX() <= r.getMinX() || r.getMaxX() <= getMinX() || getMaxY() <= r.getMinY() ||
                 r.getMaxY() <= getMinY());
    }
    constexpr bool operator==(const Rect& o) const { return origin == o.origin && size == o.size; }
    constexpr bool operator!=(const Rect& o) const { return !(*this == o); }
};

struct Color3B {
    uint8_t r = 255;
    uint8_t g = 255;
    uint8_t b = 255;

    constexpr Color3B() = default;
    constexpr Color3B(uint8_t pr, uint8_t pg, uint8_t pb) : r(pr), g(pg), b(pb) {}
    constexpr bool operator==(const Color3B& o) const { return r == o.r && g == o.g && b == o.b; }
    constexpr bool operator!=(const Color3B& o) const { return !(*this == o); }

    // Only declared here because Color3B is still incomplete inside its own body; the constexpr
    // values follow after the struct.
    static const Color3B WHITE;
    static const Color3B BLACK;
    static const Color3B GRAY;
    static const Color3B RED;
    static const Color3B GREEN;
    static const Color3B BLUE;
    static const Color3B YELLOW;
};

// inline allows this header to be included in many source files without duplicate definitions at
// link time.
inline constexpr Color3B Color3B::WHITE{255, 255, 255};
inline constexpr Color3B Color3B::BLACK{0, 0, 0};
inline constexpr Color3B Color3B::GRAY{166, 166, 166};
inline constexpr Color3B Color3B::RED{255, 0, 0};
inline constexpr Color3B Color3B::GREEN{0, 255, 0};
inline constexpr Color3B Color3B::BLUE{0, 0, 255};
inline constexpr Color3B Color3B::YELLOW{255, 255, 0};

struct Color4B {
    uint8_t r = 255;
    uint8_t g = 255;
    uint8_t b = 255;
    uint8_t a = 255;

    constexpr Color4B() = default;
    constexpr Color4B(uint8_t pr, uint8_t pg, uint8_t pb, uint8_t pa)
        : r(pr), g(pg), b(pb), a(pa) {}
    // Takes the colour unchanged and adds the alpha as a byte, 0 to 255.
    constexpr Color4B(const Color3B& c, uint8_t pa) : r(c.r), g(c.g), b(c.b), a(pa) {}
    constexpr bool operator==(const Color4B& o) const {
        return r == o.r && g == o.g && b == o.b && a == o.a;
    }
    constexpr bool operator!=(const Color4B& o) const { return !(*this == o); }
};

struct Color4F {
    float r = 1.f;
    float g = 1.f;
    float b = 1.f;
    float a = 1.f;

    constexpr Color4F() = default;
    constexpr Color4F(float pr, float pg, float pb, float pa) : r(pr), g(pg), b(pb), a(pa) {}
    // Dividing by 255 maps 255 to exactly 1 and 51 to 0.2. It is explicit, so byte colours do not
    // turn into float colours unnoticed in a call.
    constexpr explicit Color4F(const Color4B& c)
        : r(c.r / 255.f), g(c.g / 255.f), b(c.b / 255.f), a(c.a / 255.f) {}
    // Only the colour bytes are scaled. The alpha is already a float and is stored as given, so
    // half transparent is 0.5 and not 128.
    constexpr Color4F(const Color3B& c, float pa)
        : r(c.r / 255.f), g(c.g / 255.f), b(c.b / 255.f), a(pa) {}
    constexpr bool operator==(const Color4F& o) const {
        return r == o.r && g == o.g && b == o.b && a == o.a;
    }
    constexpr bool operator!=(const Color4F& o) const { return !(*this == o); }
};

// Maps (x, y) to (a*x + c*y + tx, b*x + d*y + ty).
struct AffineTransform {
    // The defaults form the identity. (a, b) is where the unit x vector goes and (c, d) where the
    // unit y vector goes, before the translation is added.
    float a = 1.f, b = 0.f, c = 0.f, d = 1.f;
    float tx = 0.f, ty = 0.f;

    constexpr AffineTransform() = default;
    constexpr AffineTransform(float pa, float pb, float pc, float pd, float ptx, float pty)
        : a(pa), b(pb), c(pc), d(pd), tx(ptx), ty(pty) {}

    static constexpr AffineTransform identity() { return {}; }
    static constexpr AffineTransform translation(float x, float y) {
        return {1.f, 0.f, 0.f, 1.f, x, y};
    }
    static constexpr AffineTransform scale(float sx, float sy) {
        return {sx, 0.f, 0.f, sy, 0.f, 0.f};
    }
    // Clockwise on screen (y up), like node rotation.
    static AffineTransform rotationDegrees(float degrees);

    // The transform that applies *this first and then `then`.
    AffineTransform concat(const AffineTransform& then) const;
    // The inverse; a singular transform inverts to the identity.
    AffineTransform invert() const;
    // The translation is added after the linear part and is not scaled by it: {2, 0, 0, 2, 10, 0}
    // takes (3, 4) to (2 * 3 + 10, 2 * 4), which is (16, 8).
    constexpr Vec2 apply(const Vec2& p) const {
        return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty};
    }
    // Axis-aligned bounds of the transformed rectangle.
    Rect apply(const Rect& r) const;
    // Exact like the other comparisons, so a chain of transforms that cancels out only up to
    // rounding does not count as the identity.
    bool isIdentity() const { return *this == AffineTransform(); }

    constexpr bool operator==(const AffineTransform& o) const {
        return a == o.a && b == o.b && c == o.c && d == o.d && tx == o.tx && ty == o.ty;
    }
    constexpr bool operator!=(const AffineTransform& o) const { return !(*this == o); }
};

}  // namespace gb
