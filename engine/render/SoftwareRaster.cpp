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
inline float edgeX(Point from, Point to, float y) {
    const bool upward = from.y > to.y || (from.y == to.y && from.x > to.x);
    const Point p = upward ? to : from, q = upward ? from : to;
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

// texelWithin() of the span loops: the texture row a span at v samples.
inline int texelRow(float v, int height) {
    if (!(v > 0)) return 0;
    if (!(v < float(height - 1))) return height - 1;
    return int(v);
}

// Whether the quad at vertices[base..base + 3] (bottom-left, bottom-right, top-right,
// top-left), drawn as the triangles (3, 0, 1) and (1, 2, 3), can go to fillRect(): its sides
// are upright and level, both triangles are painted alike, and its corners lie near enough
// for the edges' arithmetic to stay finite.
bool isRectangle(const QuadVertex* q) {
    const float reach = 16777216.0f;
    for (int i = 0; i < 4; ++i)
        if (!(std::fabs(q[i].position.x) < reach) || !(std::fabs(q[i].position.y) < reach))
            return false;
    const Color4B &c1 = q[1].color, &c3 = q[3].color;
    return q[0].position.x == q[3].position.x && q[1].position.x == q[2].position.x &&
           q[0].position.y == q[1].position.y && q[2].position.y == q[3].position.y &&
           c1.r == c3.r && c1.g == c3.g && c1.b == c3.b && c1.a == c3.a;
}

// Whether a span stepping one texel a pixel along a texture row samples texel floor(u) + i at
// its pixel i, although its additions round: u stays below 2^22, where each addition is off
// by at most half a unit in the last place of the largest value reached, and u's fraction
// lies further from a whole number than all of them together.
bool unitStepsSampleInOrder(float u, int count) {
    const float largest = std::fabs(u) + float(count) + 1;
    if (!(largest < 4194304.0f)) return false;
    const float unit = std::nextafter(largest, INFINITY) - largest;
    const float fraction = u - std::floor(u);
    const float margin = float(count + 1) * unit;
    return fraction > margin && 1 - fraction > margin;
}

// Two spans (the same loop, the same count) that step exactly one texel a pixel along a row
// and sample the same texels: one such that moved by a fraction of a texel draws alike.
bool unitStepsAlike(const Span& p, const Span& q, int textureHeight) {
    return p.count == q.count && p.dux == 1.0f && q.dux == 1.0f && p.dvx == 0.0f && q.dvx == 0.0f &&
           texelRow(p.v, textureHeight) == texelRow(q.v, textureHeight) &&
           std::floor(p.u) == std::floor(q.u) && unitStepsSampleInOrder(p.u, p.count) &&
           unitStepsSampleInOrder(q.u, q.count);
}

bool quadIndices(const std::vector<int>& indices, size_t i) {
    if (i + 6 > indices.size()) return false;
    const int b = indices[i + 1];
    return indices[i] == b + 3 && indices[i + 2] == b + 1 && indices[i + 3] == b + 1 &&
           indices[i + 4] == b + 2 && indices[i + 5] == b + 3;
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
    if (m_clearPending) clearArea();  // a part started and never filled
    m_triangles.clear();
    m_area = part.intersect(PixelBox{0, 0, m_frame.width, m_frame.height});
    m_clearColour = Color4B(to8(clear.r), to8(clear.g), to8(clear.b), to8(clear.a));
    m_clearPending = !m_area.empty();
}

void SoftwareRaster::clearArea() {
    m_clearPending = false;
    const PixelBox& box = m_area;
    if (box.empty()) return;
    const uint8_t c[4] = {m_clearColour.r, m_clearColour.g, m_clearColour.b, m_clearColour.a};
    // One row pixel by pixel, the others copied from it.
    uint8_t* const first = m_frame.at(box.x0, box.y0);
    const size_t rowBytes = size_t(box.x1 - box.x0) * 4;
    for (size_t x = 0; x < rowBytes; x += 4) std::memcpy(first + x, c, 4);
    for (int y = box.y0 + 1; y < box.y1; ++y) std::memcpy(m_frame.at(box.x0, y), first, rowBytes);
}

// Whether the quad opened by triangle `i` paints every pixel of the area over whatever it
// held: an untinted upright quad of a texture opaque all over, drawn normally, whose pixels
// take its texels as they stand. Nothing drawn before it then shows, and the area need not be
// cleared first. Its two triangles together cover every column between its upright edges on
// every row between its level ones, however the diagonal between them rounds.
bool SoftwareRaster::quadCoversArea(size_t i) const {
    if (i + 1 >= m_triangles.size() || !m_triangles[i].opensUpright) return false;
    const Triangle& t = m_triangles[i];
    const Color4B& c = t.a.color;
    if (!t.texture || t.blend != BlendMode::Normal || c.r != 255 || c.g != 255 || c.b != 255 ||
        c.a != 255 || t.clip != m_area)
        return false;
    // t is (top-left, bottom-left, bottom-right) of the quad, frame pixels with y up.
    const float H = float(m_frame.height);
    const float left = std::min(t.a.position.x, t.c.position.x),
                right = std::max(t.a.position.x, t.c.position.x);
    const float top = H - std::max(t.a.position.y, t.b.position.y),
                bottom = H - std::min(t.a.position.y, t.b.position.y);
    if (right - left < float(m_area.x1 - m_area.x0) || bottom - top < float(m_area.y1 - m_area.y0))
        return false;  // too small to cover it, wherever it lies
    const int limit = 1 << 24;
    return ceilWithin(left - 0.5f, -limit, limit) <= m_area.x0 &&
           ceilWithin(right - 0.5f, -limit, limit) >= m_area.x1 &&
           ceilWithin(top - 0.5f, -limit, limit) <= m_area.y0 &&
           ceilWithin(bottom - 0.5f, -limit, limit) >= m_area.y1 && std::fabs(right - left) >= 1 &&
           std::fabs(bottom - top) >= 1 && t.texture->runs().opaque();
}

void SoftwareRaster::add(const Texture2D* texture, BlendMode blend,
                         const std::vector<QuadVertex>& vertices, const std::vector<int>& indices) {
    const PixelBox frame{0, 0, m_frame.width, m_frame.height};
    const PixelBox reach = m_clipped ? m_clip.intersect(frame) : frame;
    const PixelBox clip = reach.intersect(m_area);
    if (clip.empty()) return;
    const float H = float(m_frame.height);
    // Made here, on the calling thread, before any band reads them.
    const TextureRuns* runs =
        texture && m_rectangles && !m_referenceSpans ? &texture->runs() : nullptr;
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const QuadVertex &a = vertices[indices[i]], &b = vertices[indices[i + 1]],
                         &c = vertices[indices[i + 2]];
        // Most of a scene's quads lie outside a changed box: that is asked first.
        if (outsideBox(a.position, b.position, c.position, clip, H)) continue;
        m_triangles.push_back(
            Triangle{texture, runs, blend, clip, reach.x0, a, b, c, false, false});
        if (!quadIndices(indices, i) || !isRectangle(&vertices[size_t(indices[i + 1])])) continue;
        const QuadVertex& d = vertices[indices[i + 4]];
        i += 3;
        if (outsideBox(c.position, d.position, a.position, clip, H)) continue;
        m_triangles.back().opensRect = m_rectangles && !m_referenceSpans;
        m_triangles.back().opensUpright = true;
        m_triangles.push_back(
            Triangle{texture, runs, blend, clip, reach.x0, c, d, a, false, false});
    }
}

void SoftwareRaster::setClip(const PixelBox* clip) {
    m_clipped = clip != nullptr;
    if (clip) m_clip = *clip;
}

void SoftwareRaster::fill() {
    // From the last quad that paints all of the area: a backdrop drawn over another one, as a
    // screen's own over the scene's, leaves the one below nothing to show in any box redrawn.
    size_t first = m_triangles.size();
    while (first > 0 && !quadCoversArea(first - 1)) --first;
    first = first > 0 ? first - 1 : 0;
    if (m_clearPending) {
        if (quadCoversArea(first))
            m_clearPending = false;
        else
            clearArea();
    }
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
    const std::function<void(unsigned)> fillBand = [this, areaTop, rows, bands, first,
                                                    &bandPixels](unsigned band) {
        const int begin = areaTop + int(int64_t(rows) * band / bands),
                  end = areaTop + int(int64_t(rows) * (band + 1) / bands);
        uint64_t filled = 0;
        for (size_t i = first; i < m_triangles.size(); ++i) {
            const Triangle& t = m_triangles[i];
            if (t.opensRect)
                filled += fillRect(t, m_triangles[++i], begin, end);
            else
                filled += fillTriangle(t, begin, end);
        }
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

// What filling one triangle within rows [rowBegin, rowEnd) needs, worked out once.
struct SoftwareRaster::Setup {
    Point p[3];  // corners, y down
    Point s[3];  // the same sorted by y
    SpanTexture texels;
    SpanPaint paint;
    float u0, v0, dux, duy, dvx, dvy;
    SpanFill fill;
    SpanRowsFill rows;  // nullptr: rows go to fill one by one
    bool walks;         // one texel per pixel along a texture row
    int firstRow, lastRow;
};

// Spans of one triangle's rows, kept until there are enough to fill side by side (each of
// its rows is a row of its own, so they may be filled in any order); without a loop for rows
// together, each goes to the triangle's span loop at once.
class SoftwareRaster::RowBatch {
  public:
    explicit RowBatch(const Setup& set) : m_set(set) {}
    RowBatch(const RowBatch&) = delete;
    RowBatch& operator=(const RowBatch&) = delete;

    void add(const Span& span) {
        if (!m_set.rows) return m_set.fill(span, m_set.texels, m_set.paint);
        m_spans[m_count++] = span;
        if (m_count == kSpanRows) flush();
    }
    void flush() {
        if (m_count > 0) m_set.rows(m_spans, m_count, m_set.texels, m_set.paint);
        m_count = 0;
    }

  private:
    const Setup& m_set;
    Span m_spans[kSpanRows];
    int m_count = 0;
};

bool SoftwareRaster::setUp(const Triangle& t, int rowBegin, int rowEnd, Setup& out) const {
    const QuadVertex &a = t.a, &b = t.b, &c = t.c;
    const int W = m_frame.width, H = m_frame.height;
    if (W <= 0 || H <= 0) return false;
    // Frame pixels have y up; the image rows go down.
    Point* const p = out.p;
    p[0] = {a.position.x, H - a.position.y};
    p[1] = {b.position.x, H - b.position.y};
    p[2] = {c.position.x, H - c.position.y};
    // Each band sees every triangle: one whose rows all lie outside it costs no more here.
    const PixelBox& clip = t.clip;
    const int rowLow = std::max(rowBegin, clip.y0), rowHigh = std::min(rowEnd, clip.y1);
    if (rowLow >= rowHigh) return false;
    const float top = std::min({p[0].y, p[1].y, p[2].y}),
                bottom = std::max({p[0].y, p[1].y, p[2].y});
    if (ceilWithin(top - 0.5f, rowLow, rowHigh) >= ceilWithin(bottom - 0.5f, rowLow, rowHigh))
        return false;
    const float det = (p[1].x - p[0].x) * (p[2].y - p[0].y) - (p[2].x - p[0].x) * (p[1].y - p[0].y);
    if (std::fabs(det) < 1e-6f) return false;  // no area (the spare half of a fan quad)
    if (!std::isfinite(det)) return false;     // corners not finite, or too far apart to fill

    const Image* tex = t.texture ? &t.texture->getImage() : nullptr;
    out.texels = SpanTexture{tex ? tex->pixels.data() : nullptr, tex ? tex->width : 0,
                             tex ? tex->height : 0, t.runs};
    const float tw = float(out.texels.width), th = float(out.texels.height);
    // u and v in texels as planes over the screen.
    const float u0 = a.texCoord.x * tw, u1 = b.texCoord.x * tw, u2 = c.texCoord.x * tw;
    const float v0 = a.texCoord.y * th, v1 = b.texCoord.y * th, v2 = c.texCoord.y * th;
    out.u0 = u0;
    out.v0 = v0;
    out.dux = ((u1 - u0) * (p[2].y - p[0].y) - (u2 - u0) * (p[1].y - p[0].y)) / det;
    out.duy = ((u2 - u0) * (p[1].x - p[0].x) - (u1 - u0) * (p[2].x - p[0].x)) / det;
    out.dvx = ((v1 - v0) * (p[2].y - p[0].y) - (v2 - v0) * (p[1].y - p[0].y)) / det;
    out.dvy = ((v2 - v0) * (p[1].x - p[0].x) - (v1 - v0) * (p[2].x - p[0].x)) / det;

    // Nodes give every corner one colour; the first one counts.
    out.paint = SpanPaint{a.color, t.blend};
    out.fill =
        m_referenceSpans ? fillSpanReference : spanFillFor(out.texels, out.paint, out.dux, out.dvx);
    out.rows =
        m_referenceSpans ? nullptr : spanRowsFillFor(out.texels, out.paint, out.dux, out.dvx);
    out.walks = !m_referenceSpans && out.texels.texels && out.texels.runs && out.dux == 1.0f &&
                out.dvx == 0.0f;

    Point* const sorted = out.s;
    std::copy(p, p + 3, sorted);
    std::sort(sorted, sorted + 3, [](const Point& l, const Point& r) { return l.y < r.y; });
    out.firstRow = ceilWithin(sorted[0].y - 0.5f, rowLow, rowHigh);
    out.lastRow = ceilWithin(sorted[2].y - 0.5f, rowLow, rowHigh);
    return true;
}

// The span of row `row` (centre y) over columns [colStart, colEnd) of a set-up triangle whose
// row starts at column `from` when the whole frame is drawn. The span loops step u and v
// from a row's first pixel one addition a pixel, so a row cut short on the left by the area
// drawn (a redrawn box) takes the additions up to colStart first: its pixels are then those
// of the frame drawn whole. Made for every row of every triangle: inline, so the span is built
// where it is used.
__attribute__((always_inline)) inline Span SoftwareRaster::spanOf(const Setup& t, int row, float y,
                                                                  int from, int colStart,
                                                                  int colEnd) {
    const float cx = from + 0.5f;
    float u = t.u0 + (cx - t.p[0].x) * t.dux + (y - t.p[0].y) * t.duy;
    float v = t.v0 + (cx - t.p[0].x) * t.dvx + (y - t.p[0].y) * t.dvy;
    const int skipped = colStart - from;
    if (skipped > 0) {
        // Whole steps from a value on a 1/256 grid well inside a float's exact range add
        // exactly, all at once as one by one.
        const float scaled = u * 256.0f;
        if (t.dux == 1.0f && t.dvx == 0.0f && std::fabs(u) < 16384.0f && skipped < 16384 &&
            scaled == std::floor(scaled)) {
            u += float(skipped);
            v += t.dvx;  // adding a zero once more changes nothing
        } else {
            for (int i = 0; i < skipped; ++i) {
                u += t.dux;
                v += t.dvx;
            }
        }
    }
    return Span{m_frame.at(colStart, row), colEnd - colStart, u, v, t.dux, t.dvx};
}

uint64_t SoftwareRaster::fillTriangle(const Triangle& t, int rowBegin, int rowEnd) {
    Setup set;
    if (!setUp(t, rowBegin, rowEnd, set)) return 0;
    const PixelBox& clip = t.clip;
    const Point* const s = set.s;
    RowBatch waiting(set);
    uint64_t filled = 0;
    for (int row = set.firstRow; row < set.lastRow; ++row) {
        const float y = row + 0.5f;
        const float xa = edgeX(s[0], s[2], y);
        const float xb = y < s[1].y ? edgeX(s[0], s[1], y) : edgeX(s[1], s[2], y);
        const bool leftward = xa > xb;
        const float left = (leftward ? xb : xa) - 0.5f;
        const int colStart = ceilWithin(left, clip.x0, clip.x1);
        const int colEnd = ceilWithin((leftward ? xa : xb) - 0.5f, clip.x0, clip.x1);
        if (colStart >= colEnd) continue;
        // Only a row held at the area's left edge can start further left.
        const int from = colStart > clip.x0 || clip.x0 == t.reachLeft
                             ? colStart
                             : ceilWithin(left, t.reachLeft, colStart);
        waiting.add(spanOf(set, row, y, from, colStart, colEnd));
        filled += uint64_t(colEnd - colStart);
    }
    waiting.flush();
    return filled;
}

// The two triangles of an axis-aligned quad (isRectangle()), set up for rows
// [rowBegin, rowEnd).
struct SoftwareRaster::RectPlan {
    Setup set[2];
    bool has[2];
    Point tl, br;  // the diagonal's ends
    PixelBox clip;
    int reachLeft;
    RowWalkFill walk[2];
};

// What one row of a planned rectangle fills: each triangle's columns and either its walk
// along a texture row or its span; `merged` when both are one walk.
struct SoftwareRaster::RowPlan {
    int cols[2][2];
    Span span[2];
    bool walks[2];
    int walkFirst[2], walkRow[2];
    bool merged;
    int left;
    // The columns that a triangle's walk test was last made for (and the column its row
    // starts stepping from), and what it found. Where u does not follow the row (duy is 0), a
    // row over the same columns from the same start has the same u (or 0 for -0), so the test
    // stands for it.
    bool tested[2] = {false, false};
    int testedCols[2][2], testedFrom[2];
    bool testedWalks[2];
    int testedFirst[2];
};

bool SoftwareRaster::planRect(const Triangle& first, const Triangle& second, int rowBegin,
                              int rowEnd, RectPlan& plan) const {
    plan.has[0] = setUp(first, rowBegin, rowEnd, plan.set[0]);
    plan.has[1] = setUp(second, rowBegin, rowEnd, plan.set[1]);
    if (!plan.has[0] && !plan.has[1]) return false;
    plan.clip = first.clip;
    plan.reachLeft = first.reachLeft;
    // first: (top-left, bottom-left, bottom-right); second: (bottom-right, top-right, top-left)
    plan.tl = plan.has[0] ? plan.set[0].p[0] : plan.set[1].p[2];
    plan.br = plan.has[0] ? plan.set[0].p[2] : plan.set[1].p[0];
    for (int k = 0; k < 2; ++k)
        plan.walk[k] = plan.has[k] && plan.set[k].walks ? rowWalkFor(plan.set[k].paint) : nullptr;
    return true;
}

// Row `row` as fillTriangle() would fill it for each triangle. Each triangle lies between
// one upright edge (its x is that edge's, whatever the row) and the diagonal, which both
// evaluate alike.
void SoftwareRaster::planRow(const RectPlan& plan, int row, RowPlan& out) {
    const float y = row + 0.5f;
    const float diagonal = edgeX(plan.tl, plan.br, y);
    const float upright[2] = {plan.tl.x, plan.br.x};
    for (int k = 0; k < 2; ++k) {
        out.cols[k][0] = out.cols[k][1] = 0;
        out.walks[k] = false;
        out.walkFirst[k] = out.walkRow[k] = 0;
        if (!plan.has[k]) continue;
        const float xa = std::min(upright[k], diagonal), xb = std::max(upright[k], diagonal);
        out.cols[k][0] = ceilWithin(xa - 0.5f, plan.clip.x0, plan.clip.x1);
        out.cols[k][1] = ceilWithin(xb - 0.5f, plan.clip.x0, plan.clip.x1);
        if (out.cols[k][0] >= out.cols[k][1]) continue;
        const int start = out.cols[k][0];
        const int from = start > plan.clip.x0 || plan.clip.x0 == plan.reachLeft
                             ? start
                             : ceilWithin(xa - 0.5f, plan.reachLeft, start);
        out.span[k] = spanOf(plan.set[k], row, y, from, start, out.cols[k][1]);
        if (!plan.walk[k]) continue;
        if (!(out.tested[k] && plan.set[k].duy == 0.0f && out.testedCols[k][0] == out.cols[k][0] &&
              out.testedCols[k][1] == out.cols[k][1] && out.testedFrom[k] == from)) {
            out.tested[k] = true;
            out.testedFrom[k] = from;
            out.testedCols[k][0] = out.cols[k][0];
            out.testedCols[k][1] = out.cols[k][1];
            out.testedWalks[k] = unitStepsExact(out.span[k].u, out.span[k].count);
            out.testedFirst[k] = out.testedWalks[k] ? int(std::floor(out.span[k].u)) : 0;
        }
        out.walks[k] = out.testedWalks[k];
        if (out.walks[k]) {
            out.walkFirst[k] = out.testedFirst[k];
            out.walkRow[k] = texelRow(out.span[k].v, plan.set[k].texels.height);
        }
    }
    const int left = out.cols[0][0] <= out.cols[1][0] ? 0 : 1, right = 1 - left;
    out.left = left;
    out.merged = out.walks[0] && out.walks[1] && out.cols[left][1] == out.cols[right][0] &&
                 out.walkRow[0] == out.walkRow[1] &&
                 out.walkFirst[right] == out.walkFirst[left] + out.span[left].count;
}

// An upright quad whose texels step exactly one a pixel along rows, the same in both triangles.
struct SoftwareRaster::WholeRows {
    int begin, end;  // the columns of every row, within the clip
    int offset;      // pixel column c samples texel column c + offset
};

namespace {

// Whether v is a multiple of 1/256 well within a float's exact range: sums and differences of a
// few such values (and of pixel centres) are then exact.
bool fineGrid(float v) {
    const float scaled = v * 256.0f;
    return std::fabs(v) < 8192.0f && scaled == std::floor(scaled);
}

}  // namespace

// Whether every row of the planned quad can be walked whole by walkWholeRow(): both triangles
// walk texture rows one texel a pixel with u following the column alone (dux 1, duy and dvx 0),
// and their u planes sit on a fine grid. Then triangle k's u at pixel column c is exactly
// c + 0.5 + u0 - x0, its step test passes for any span of the quad (the fraction of that is not
// 0, so its finest bit is below 1, and it stays far below 2^16), and it samples texel c plus the
// same whole offset in both triangles: the row is one walk, wherever the diagonal splits it.
bool SoftwareRaster::walksWholeRows(const RectPlan& plan, WholeRows& out) const {
    if (!plan.has[0] || !plan.has[1] || !plan.walk[0] || !plan.walk[1]) return false;
    if (plan.set[0].firstRow != plan.set[1].firstRow ||
        plan.set[0].lastRow != plan.set[1].lastRow || m_frame.width >= 8192)
        return false;
    int offsets[2];
    for (int k = 0; k < 2; ++k) {
        const Setup& set = plan.set[k];
        if (!(set.duy == 0.0f && set.dvx == 0.0f)) return false;
        if (!fineGrid(set.u0) || !fineGrid(set.p[0].x)) return false;
        const float atCentre = 0.5f + set.u0 - set.p[0].x;
        const float whole = std::floor(atCentre);
        if (atCentre == whole) return false;  // u whole at every column: the test tells by parity
        offsets[k] = int(whole);
    }
    if (offsets[0] != offsets[1]) return false;
    out.offset = offsets[0];
    const float left = std::min(plan.tl.x, plan.br.x), right = std::max(plan.tl.x, plan.br.x);
    out.begin = ceilWithin(left - 0.5f, plan.clip.x0, plan.clip.x1);
    out.end = ceilWithin(right - 0.5f, plan.clip.x0, plan.clip.x1);
    return true;
}

// Row `row` of a quad walksWholeRows() took, as one walk when the row is what planRow() would
// merge: the diagonal lies between the upright edges (so the triangles' columns meet there and
// cover the quad's columns together) and both triangles sample one texture row. false, with
// nothing drawn, when not.
bool SoftwareRaster::walkWholeRow(const RectPlan& plan, const WholeRows& whole, int row) {
    if (whole.begin >= whole.end) return true;
    const float y = row + 0.5f;
    const float diagonal = edgeX(plan.tl, plan.br, y);
    if (!(diagonal >= std::min(plan.tl.x, plan.br.x) && diagonal <= std::max(plan.tl.x, plan.br.x)))
        return false;
    int texelRows[2];
    for (int k = 0; k < 2; ++k) {
        const Setup& set = plan.set[k];
        // As spanOf() works v out at the triangle's first column (dvx is 0: any column gives it).
        const float cx = whole.begin + 0.5f;
        const float v = set.v0 + (cx - set.p[0].x) * set.dvx + (y - set.p[0].y) * set.dvy;
        texelRows[k] = texelRow(v, set.texels.height);
    }
    if (texelRows[0] != texelRows[1]) return false;
    plan.walk[0](RowWalk{m_frame.at(whole.begin, row), whole.end - whole.begin,
                         whole.begin + whole.offset, texelRows[0]},
                 plan.set[0].texels, plan.set[0].paint);
    return true;
}

// The two triangles of an axis-aligned quad row by row: each row gets the pixels, texel
// positions and loops fillTriangle() would give each triangle there, the first triangle's
// part before the second's. Where both parts walk one texture row from one texel to the
// next, they are one walk through its run tables.
uint64_t SoftwareRaster::fillRect(const Triangle& first, const Triangle& second, int rowBegin,
                                  int rowEnd) {
    RectPlan plan;
    if (!planRect(first, second, rowBegin, rowEnd, plan)) return 0;
    const Setup& any = plan.has[0] ? plan.set[0] : plan.set[1];
    WholeRows whole;
    const bool wholeRows = walksWholeRows(plan, whole);
    uint64_t filled = 0;
    RowPlan r;
    RowBatch firstRows(plan.set[0]), secondRows(plan.set[1]);
    RowBatch* const batches[2] = {&firstRows, &secondRows};
    for (int row = any.firstRow; row < any.lastRow; ++row) {
        if (wholeRows && walkWholeRow(plan, whole, row)) {
            filled += uint64_t(whole.end - whole.begin);
            continue;
        }
        planRow(plan, row, r);
        for (int k = 0; k < 2; ++k)
            if (plan.has[k] && r.cols[k][0] < r.cols[k][1]) filled += uint64_t(r.span[k].count);
        if (r.merged) {
            const int left = r.left, right = 1 - left;
            plan.walk[0](RowWalk{r.span[left].dst, r.span[left].count + r.span[right].count,
                                 r.walkFirst[left], r.walkRow[left]},
                         plan.set[0].texels, plan.set[0].paint);
            continue;
        }
        // Where rounding lets both triangles reach a pixel of the row, the first is drawn before
        // the second; elsewhere their pixels differ and each triangle's spans may wait.
        const bool shared = plan.has[0] && plan.has[1] && r.cols[0][0] < r.cols[0][1] &&
                            r.cols[1][0] < r.cols[1][1] && r.cols[0][0] < r.cols[1][1] &&
                            r.cols[1][0] < r.cols[0][1];
        for (int k = 0; k < 2; ++k) {
            if (!plan.has[k] || r.cols[k][0] >= r.cols[k][1]) continue;
            const Setup& set = plan.set[k];
            if (r.walks[k])
                plan.walk[k](RowWalk{r.span[k].dst, r.span[k].count, r.walkFirst[k], r.walkRow[k]},
                             set.texels, set.paint);
            else if (shared)
                set.fill(r.span[k], set.texels, set.paint);
            else
                batches[k]->add(r.span[k]);
        }
    }
    firstRows.flush();
    secondRows.flush();
    return filled;
}

bool SoftwareRaster::drawsAlike(const Texture2D* texture, BlendMode blend, const PixelBox* clip,
                                const QuadVertex* a, const QuadVertex* b) {
    if (!isRectangle(a) || !isRectangle(b) || m_referenceSpans || !m_rectangles) return false;
    for (int i = 0; i < 4; ++i)
        if (std::memcmp(&a[i].color, &b[i].color, sizeof a[i].color) != 0) return false;
    const PixelBox frame{0, 0, m_frame.width, m_frame.height};
    const PixelBox within = clip ? clip->intersect(frame) : frame;
    if (within.empty()) return true;
    const TextureRuns* runs = texture ? &texture->runs() : nullptr;
    RectPlan plans[2];
    bool has[2];
    const QuadVertex* quads[2] = {a, b};
    for (int q = 0; q < 2; ++q) {
        const QuadVertex* v = quads[q];
        const Triangle first{texture, runs, blend, within, within.x0, v[3], v[0], v[1], true, true};
        const Triangle second{texture, runs, blend, within, within.x0,
                              v[1],    v[2], v[3],  false,  false};
        has[q] = planRect(first, second, 0, m_frame.height, plans[q]);
    }
    if (!has[0] || !has[1]) return has[0] == has[1];
    for (int k = 0; k < 2; ++k) {
        if (plans[0].has[k] != plans[1].has[k]) return false;
        if (!plans[0].has[k]) continue;
        const Setup &s0 = plans[0].set[k], &s1 = plans[1].set[k];
        if (s0.firstRow != s1.firstRow || s0.lastRow != s1.lastRow) return false;
    }
    const Setup& any = plans[0].has[0] ? plans[0].set[0] : plans[0].set[1];
    RowPlan r0, r1;
    for (int row = any.firstRow; row < any.lastRow; ++row) {
        planRow(plans[0], row, r0);
        planRow(plans[1], row, r1);
        if (r0.merged != r1.merged) return false;
        for (int k = 0; k < 2; ++k) {
            if (!plans[0].has[k]) continue;
            if (r0.cols[k][0] != r1.cols[k][0] || r0.cols[k][1] != r1.cols[k][1]) return false;
            if (r0.cols[k][0] >= r0.cols[k][1]) continue;
            if (r0.walks[k] != r1.walks[k]) return false;
            if (r0.walks[k]) {
                if (r0.walkFirst[k] != r1.walkFirst[k] || r0.walkRow[k] != r1.walkRow[k])
                    return false;
                continue;
            }
            const Span &p = r0.span[k], &q = r1.span[k];
            if (plans[0].set[k].fill == plans[1].set[k].fill &&
                unitStepsAlike(p, q, plans[0].set[k].texels.height))
                continue;
            if (plans[0].set[k].fill != plans[1].set[k].fill ||
                std::memcmp(&p.u, &q.u, sizeof(float)) != 0 ||
                std::memcmp(&p.v, &q.v, sizeof(float)) != 0 ||
                std::memcmp(&p.dux, &q.dux, sizeof(float)) != 0 ||
                std::memcmp(&p.dvx, &q.dvx, sizeof(float)) != 0)
                return false;
        }
    }
    return true;
}

}  // namespace gb
