#include "engine/render/SoftwareRaster.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#ifdef __linux__
#include <sched.h>
#endif
#include <thread>

#include "engine/render/Texture2D.h"

namespace gb {
namespace {

uint8_t to8(float v) {
    return uint8_t(v <= 0 ? 0 : v >= 1 ? 255 : v * 255.0f + 0.5f);
}

inline uint8_t mul255(int a, int b) {
    return uint8_t((a * b + 127) / 255);
}

// The first whole number at or above v, kept within [lo, hi]. Values outside the range
// (a sprite placed billions of pixels away, NaN) are pinned before the conversion, which
// is undefined for floats beyond int.
inline int ceilWithin(float v, int lo, int hi) {
    if (!(v > float(lo))) return lo;
    if (!(v < float(hi))) return hi;
    return int(std::ceil(v));
}

// The texel index under v (truncated), kept within [0, last].
inline int texelWithin(float v, int last) {
    if (!(v > 0)) return 0;
    if (!(v < float(last))) return last;
    return int(v);
}

struct Point {
    float x, y;  // pixels, y down
};

// x where the edge crosses the row centre y. Evaluated from the endpoints in one fixed
// order, so both triangles sharing an edge get the very same value.
inline float edgeX(Point p, Point q, float y) {
    if (p.y > q.y || (p.y == q.y && p.x > q.x)) std::swap(p, q);
    return p.x + (y - p.y) * (q.x - p.x) / (q.y - p.y);
}

// The cores this process may run on: a machine's core count overstates what a process
// pinned to a few of them (CI runners, taskset) gets, and more bands than cores only
// adds switching.
unsigned usableCores() {
#ifdef __linux__
    cpu_set_t set;
    if (sched_getaffinity(0, sizeof set, &set) == 0) return unsigned(std::max(1, CPU_COUNT(&set)));
#endif
    return std::max(1u, std::thread::hardware_concurrency());
}

}  // namespace

SoftwareRaster::SoftwareRaster() = default;
SoftwareRaster::~SoftwareRaster() = default;

void SoftwareRaster::start(int pixelWidth, int pixelHeight, const Color4F& clear) {
    if (m_frame.width != pixelWidth || m_frame.height != pixelHeight)
        m_frame = Image(std::max(0, pixelWidth), std::max(0, pixelHeight));
    startPart(PixelBox{0, 0, m_frame.width, m_frame.height}, clear);
}

void SoftwareRaster::startPart(const PixelBox& part, const Color4F& clear) {
    m_triangles.clear();
    const PixelBox box = part.intersect(PixelBox{0, 0, m_frame.width, m_frame.height});
    if (box.empty()) return;
    const uint8_t c[4] = {to8(clear.r), to8(clear.g), to8(clear.b), to8(clear.a)};
    for (int y = box.y0; y < box.y1; ++y) {
        uint8_t* row = m_frame.at(box.x0, y);
        for (int x = box.x0; x < box.x1; ++x, row += 4) std::memcpy(row, c, 4);
    }
}

void SoftwareRaster::add(const Texture2D* texture, BlendMode blend,
                         const std::vector<QuadVertex>& vertices, const std::vector<int>& indices) {
    const PixelBox whole{0, 0, m_frame.width, m_frame.height};
    const PixelBox clip = m_clipped ? m_clip.intersect(whole) : whole;
    if (clip.empty()) return;
    for (size_t i = 0; i + 2 < indices.size(); i += 3)
        m_triangles.push_back(Triangle{texture, blend, clip, vertices[indices[i]],
                                       vertices[indices[i + 1]], vertices[indices[i + 2]]});
}

void SoftwareRaster::setClip(const PixelBox* clip) {
    m_clipped = clip != nullptr;
    if (clip) m_clip = *clip;
}

void SoftwareRaster::fill() {
    const int H = m_frame.height;
    unsigned bands = std::min(kMaxBands, usableCores());
    if (m_triangles.size() < 64 || H < 64) bands = 1;
    // Made on the first frame that is worth splitting, then kept: starting threads every
    // frame cost more than a small frame takes to fill.
    if (bands > 1 && !m_workers) m_workers = std::make_unique<WorkerPool>(bands - 1);
    if (m_workers) bands = std::min(bands, m_workers->helpers() + 1);
    const std::function<void(unsigned)> fillBand = [this, H, bands](unsigned band) {
        const int begin = int(H * band / bands), end = int(H * (band + 1) / bands);
        for (const Triangle& t : m_triangles) fillTriangle(t, begin, end);
    };
    if (bands > 1)
        m_workers->run(bands, fillBand);
    else
        fillBand(0);
    m_triangles.clear();
}

std::vector<std::thread::id> SoftwareRaster::workerThreadIds() const {
    return m_workers ? m_workers->threadIds() : std::vector<std::thread::id>();
}

void SoftwareRaster::fillTriangle(const Triangle& t, int rowBegin, int rowEnd) {
    const Texture2D* texture = t.texture;
    const BlendMode blend = t.blend;
    const QuadVertex &a = t.a, &b = t.b, &c = t.c;
    const int W = m_frame.width, H = m_frame.height;
    if (W <= 0 || H <= 0) return;
    // Frame pixels have y up; the image rows go down.
    const Point p[3] = {{a.position.x, H - a.position.y},
                        {b.position.x, H - b.position.y},
                        {c.position.x, H - c.position.y}};
    const float det = (p[1].x - p[0].x) * (p[2].y - p[0].y) - (p[2].x - p[0].x) * (p[1].y - p[0].y);
    if (std::fabs(det) < 1e-6f) return;  // no area (the spare half of a fan quad)
    if (!std::isfinite(det)) return;     // corners not finite, or too far apart to fill

    const Image* tex = texture ? &texture->getImage() : nullptr;
    // Held in locals: stores through the frame's byte pointer could alias anything in
    // memory, which would make the compiler fetch these again for every pixel.
    const uint8_t* const texels = tex ? tex->pixels.data() : nullptr;
    const int texW = tex ? tex->width : 0, texH = tex ? tex->height : 0;
    const float tw = float(texW), th = float(texH);
    // u and v in texels as planes over the screen.
    const float u0 = a.texCoord.x * tw, u1 = b.texCoord.x * tw, u2 = c.texCoord.x * tw;
    const float v0 = a.texCoord.y * th, v1 = b.texCoord.y * th, v2 = c.texCoord.y * th;
    const float dux = ((u1 - u0) * (p[2].y - p[0].y) - (u2 - u0) * (p[1].y - p[0].y)) / det;
    const float duy = ((u2 - u0) * (p[1].x - p[0].x) - (u1 - u0) * (p[2].x - p[0].x)) / det;
    const float dvx = ((v1 - v0) * (p[2].y - p[0].y) - (v2 - v0) * (p[1].y - p[0].y)) / det;
    const float dvy = ((v2 - v0) * (p[1].x - p[0].x) - (v1 - v0) * (p[2].x - p[0].x)) / det;

    // Nodes give every corner one colour; the first one counts.
    const Color4B tint = a.color;
    const bool plainTint = tint.r == 255 && tint.g == 255 && tint.b == 255;
    // An opaque texel drawn untinted and unblended is copied as it stands.
    const bool copyOpaque = plainTint && tint.a == 255 && blend == BlendMode::Normal;
    const int tintR = tint.r, tintG = tint.g, tintB = tint.b, tintA = tint.a;

    Point s[3] = {p[0], p[1], p[2]};
    std::sort(s, s + 3, [](const Point& l, const Point& r) { return l.y < r.y; });
    const PixelBox& clip = t.clip;
    const int rowLow = std::max(rowBegin, clip.y0), rowHigh = std::min(rowEnd, clip.y1);
    if (rowLow >= rowHigh) return;
    const int firstRow = ceilWithin(s[0].y - 0.5f, rowLow, rowHigh);
    const int lastRow = ceilWithin(s[2].y - 0.5f, rowLow, rowHigh);
    for (int row = firstRow; row < lastRow; ++row) {
        const float y = row + 0.5f;
        float xa = edgeX(s[0], s[2], y);
        float xb = y < s[1].y ? edgeX(s[0], s[1], y) : edgeX(s[1], s[2], y);
        if (xa > xb) std::swap(xa, xb);
        const int colStart = ceilWithin(xa - 0.5f, clip.x0, clip.x1);
        const int colEnd = ceilWithin(xb - 0.5f, clip.x0, clip.x1);
        if (colStart >= colEnd) continue;
        const float cx = colStart + 0.5f;
        float u = u0 + (cx - p[0].x) * dux + (y - p[0].y) * duy;
        float v = v0 + (cx - p[0].x) * dvx + (y - p[0].y) * dvy;
        uint8_t* dst = m_frame.at(colStart, row);
        if (texels && copyOpaque) {
            // The common case, untinted opaque sprites: only the texel's own alpha decides.
            for (int col = colStart; col < colEnd; ++col, dst += 4, u += dux, v += dvx) {
                const int tx = texelWithin(u, texW - 1);
                const int ty = texelWithin(v, texH - 1);
                const uint8_t* t = texels + (size_t(ty) * size_t(texW) + size_t(tx)) * 4;
                const int ta = t[3];
                if (ta == 255) {
                    std::memcpy(dst, t, 4);
                } else if (ta != 0) {
                    const int keep = 255 - ta;
                    dst[0] = uint8_t((t[0] * ta + dst[0] * keep + 127) / 255);
                    dst[1] = uint8_t((t[1] * ta + dst[1] * keep + 127) / 255);
                    dst[2] = uint8_t((t[2] * ta + dst[2] * keep + 127) / 255);
                    dst[3] = uint8_t(ta + (dst[3] * keep + 127) / 255);
                }
            }
            continue;
        }
        for (int col = colStart; col < colEnd; ++col, dst += 4, u += dux, v += dvx) {
            int sr = tintR, sg = tintG, sb = tintB, sa = tintA;
            if (texels) {
                const int tx = texelWithin(u, texW - 1);
                const int ty = texelWithin(v, texH - 1);
                const uint8_t* t = texels + (size_t(ty) * size_t(texW) + size_t(tx)) * 4;
                const int ta = t[3];
                if (ta == 0) continue;
                if (copyOpaque && ta == 255) {
                    std::memcpy(dst, t, 4);
                    continue;
                }
                if (plainTint) {
                    sr = t[0];
                    sg = t[1];
                    sb = t[2];
                } else {
                    sr = mul255(t[0], tintR);
                    sg = mul255(t[1], tintG);
                    sb = mul255(t[2], tintB);
                }
                sa = tintA == 255 ? ta : mul255(ta, tintA);
            }
            if (sa == 0) continue;
            if (blend == BlendMode::Additive) {
                dst[0] = uint8_t(std::min(255, dst[0] + mul255(sr, sa)));
                dst[1] = uint8_t(std::min(255, dst[1] + mul255(sg, sa)));
                dst[2] = uint8_t(std::min(255, dst[2] + mul255(sb, sa)));
            } else if (sa == 255) {
                dst[0] = uint8_t(sr);
                dst[1] = uint8_t(sg);
                dst[2] = uint8_t(sb);
                dst[3] = 255;
            } else {
                const int keep = 255 - sa;
                dst[0] = uint8_t((sr * sa + dst[0] * keep + 127) / 255);
                dst[1] = uint8_t((sg * sa + dst[1] * keep + 127) / 255);
                dst[2] = uint8_t((sb * sa + dst[2] * keep + 127) / 255);
                dst[3] = uint8_t(sa + (dst[3] * keep + 127) / 255);
            }
        }
    }
}

}  // namespace gb
