#include "engine/render/SoftwareRaster.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#ifdef __linux__
#include <sched.h>
#endif
#include <thread>

#include "engine/render/RasterSpans.h"
#include "engine/render/Texture2D.h"

namespace gb {
namespace {

uint8_t to8(float v) {
    return uint8_t(v <= 0 ? 0 : v >= 1 ? 255 : v * 255.0f + 0.5f);
}

// The first whole number at or above v, kept within [lo, hi]. Values outside the range
// (a sprite placed billions of pixels away, NaN) are pinned before the conversion, which
// is undefined for floats beyond int.
inline int ceilWithin(float v, int lo, int hi) {
    if (!(v > float(lo))) return lo;
    if (!(v < float(hi))) return hi;
    return int(std::ceil(v));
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

// Whether a triangle's corners (frame pixels, y up) lie wholly beyond one side of `box`
// (rows down from the top), so that it cannot cover any pixel there: a changed box redraws
// a few of a frame's triangles, and the rest go no further. Rows are found from the corners
// themselves, so a pixel of margin is plenty; columns from edges crossing rows, whose
// rounding grows with the triangle's width, and the margin with it. NaN corners are kept,
// and left to the fill.
bool outsideBox(const Vec2& a, const Vec2& b, const Vec2& c, const PixelBox& box, float H) {
    const float left = std::min({a.x, b.x, c.x}), right = std::max({a.x, b.x, c.x});
    const float top = H - std::max({a.y, b.y, c.y}), bottom = H - std::min({a.y, b.y, c.y});
    const float across = 1 + (right - left) * 1e-5f;
    return bottom < float(box.y0) - 1 || top > float(box.y1) + 1 ||
           right < float(box.x0) - across || left > float(box.x1) + across;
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
    m_area = box;
    if (box.empty()) return;
    const uint8_t c[4] = {to8(clear.r), to8(clear.g), to8(clear.b), to8(clear.a)};
    // One row pixel by pixel, the others copied from it.
    uint8_t* const first = m_frame.at(box.x0, box.y0);
    const size_t rowBytes = size_t(box.x1 - box.x0) * 4;
    for (size_t x = 0; x < rowBytes; x += 4) std::memcpy(first + x, c, 4);
    for (int y = box.y0 + 1; y < box.y1; ++y) std::memcpy(m_frame.at(box.x0, y), first, rowBytes);
}

void SoftwareRaster::add(const Texture2D* texture, BlendMode blend,
                         const std::vector<QuadVertex>& vertices, const std::vector<int>& indices) {
    const PixelBox clip = m_clipped ? m_clip.intersect(m_area) : m_area;
    if (clip.empty()) return;
    const float H = float(m_frame.height);
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const QuadVertex &a = vertices[indices[i]], &b = vertices[indices[i + 1]],
                         &c = vertices[indices[i + 2]];
        if (outsideBox(a.position, b.position, c.position, clip, H)) continue;
        m_triangles.push_back(Triangle{texture, blend, clip, a, b, c});
    }
}

void SoftwareRaster::setClip(const PixelBox* clip) {
    m_clipped = clip != nullptr;
    if (clip) m_clip = *clip;
}

void SoftwareRaster::fill() {
    const int areaTop = m_area.y0, rows = std::max(0, m_area.y1 - m_area.y0);
    const unsigned most = std::min(kMaxBands, usableCores());
    const uint64_t pixels = uint64_t(rows) * uint64_t(std::max(0, m_area.x1 - m_area.x0));
    unsigned bands = unsigned(std::min<uint64_t>(most, pixels / m_bandPixels));
    bands = std::min(bands, unsigned(rows));
    if (m_triangles.size() < 64 || bands < 1) bands = 1;
    // Made on the first frame that is worth splitting, then kept: starting threads every
    // frame cost more than a small frame takes to fill.
    if (bands > 1 && !m_workers) m_workers = std::make_unique<WorkerPool>(most - 1);
    if (m_workers) bands = std::min(bands, m_workers->helpers() + 1);
    m_lastBands = bands;
    uint64_t bandPixels[kMaxBands] = {};
    const std::function<void(unsigned)> fillBand = [this, areaTop, rows, bands,
                                                    &bandPixels](unsigned band) {
        const int begin = areaTop + int(int64_t(rows) * band / bands),
                  end = areaTop + int(int64_t(rows) * (band + 1) / bands);
        uint64_t filled = 0;
        for (const Triangle& t : m_triangles) filled += fillTriangle(t, begin, end);
        bandPixels[band] = filled;
    };
    if (bands > 1)
        m_workers->run(bands, fillBand);
    else
        fillBand(0);
    m_triangles.clear();
    m_filledPixels = 0;
    for (uint64_t filled : bandPixels) m_filledPixels += filled;
}

std::vector<std::thread::id> SoftwareRaster::workerThreadIds() const {
    return m_workers ? m_workers->threadIds() : std::vector<std::thread::id>();
}

uint64_t SoftwareRaster::fillTriangle(const Triangle& t, int rowBegin, int rowEnd) {
    const Texture2D* texture = t.texture;
    const BlendMode blend = t.blend;
    const QuadVertex &a = t.a, &b = t.b, &c = t.c;
    const int W = m_frame.width, H = m_frame.height;
    if (W <= 0 || H <= 0) return 0;
    // Frame pixels have y up; the image rows go down.
    const Point p[3] = {{a.position.x, H - a.position.y},
                        {b.position.x, H - b.position.y},
                        {c.position.x, H - c.position.y}};
    // Each band sees every triangle: one whose rows all lie outside it costs no more here.
    const PixelBox& clip = t.clip;
    const int rowLow = std::max(rowBegin, clip.y0), rowHigh = std::min(rowEnd, clip.y1);
    if (rowLow >= rowHigh) return 0;
    const float top = std::min({p[0].y, p[1].y, p[2].y}),
                bottom = std::max({p[0].y, p[1].y, p[2].y});
    if (ceilWithin(top - 0.5f, rowLow, rowHigh) >= ceilWithin(bottom - 0.5f, rowLow, rowHigh))
        return 0;
    const float det = (p[1].x - p[0].x) * (p[2].y - p[0].y) - (p[2].x - p[0].x) * (p[1].y - p[0].y);
    if (std::fabs(det) < 1e-6f) return 0;  // no area (the spare half of a fan quad)
    if (!std::isfinite(det)) return 0;     // corners not finite, or too far apart to fill

    const Image* tex = texture ? &texture->getImage() : nullptr;
    const SpanTexture texels{tex ? tex->pixels.data() : nullptr, tex ? tex->width : 0,
                             tex ? tex->height : 0};
    const float tw = float(texels.width), th = float(texels.height);
    // u and v in texels as planes over the screen.
    const float u0 = a.texCoord.x * tw, u1 = b.texCoord.x * tw, u2 = c.texCoord.x * tw;
    const float v0 = a.texCoord.y * th, v1 = b.texCoord.y * th, v2 = c.texCoord.y * th;
    const float dux = ((u1 - u0) * (p[2].y - p[0].y) - (u2 - u0) * (p[1].y - p[0].y)) / det;
    const float duy = ((u2 - u0) * (p[1].x - p[0].x) - (u1 - u0) * (p[2].x - p[0].x)) / det;
    const float dvx = ((v1 - v0) * (p[2].y - p[0].y) - (v2 - v0) * (p[1].y - p[0].y)) / det;
    const float dvy = ((v2 - v0) * (p[1].x - p[0].x) - (v1 - v0) * (p[2].x - p[0].x)) / det;

    // Nodes give every corner one colour; the first one counts.
    const SpanPaint paint{a.color, blend};
    const SpanFill fillSpan =
        m_referenceSpans ? fillSpanReference : spanFillFor(texels, paint, dux, dvx);

    Point s[3] = {p[0], p[1], p[2]};
    std::sort(s, s + 3, [](const Point& l, const Point& r) { return l.y < r.y; });
    const int firstRow = ceilWithin(s[0].y - 0.5f, rowLow, rowHigh);
    const int lastRow = ceilWithin(s[2].y - 0.5f, rowLow, rowHigh);
    uint64_t filled = 0;
    for (int row = firstRow; row < lastRow; ++row) {
        const float y = row + 0.5f;
        float xa = edgeX(s[0], s[2], y);
        float xb = y < s[1].y ? edgeX(s[0], s[1], y) : edgeX(s[1], s[2], y);
        if (xa > xb) std::swap(xa, xb);
        const int colStart = ceilWithin(xa - 0.5f, clip.x0, clip.x1);
        const int colEnd = ceilWithin(xb - 0.5f, clip.x0, clip.x1);
        if (colStart >= colEnd) continue;
        const float cx = colStart + 0.5f;
        const float u = u0 + (cx - p[0].x) * dux + (y - p[0].y) * duy;
        const float v = v0 + (cx - p[0].x) * dvx + (y - p[0].y) * dvy;
        fillSpan(Span{m_frame.at(colStart, row), colEnd - colStart, u, v, dux, dvx}, texels, paint);
        filled += uint64_t(colEnd - colStart);
    }
    return filled;
}

}  // namespace gb
