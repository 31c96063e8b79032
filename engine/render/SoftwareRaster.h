#pragma once
// Fills frames in memory with no device at all. Quads are filled by scanline with the
// pixel-centre rule (shared edges are drawn once), the texture is sampled at the nearest
// texel and blended with straight alpha, the same rules SDL's renderers follow, at several
// times the speed of SDL's software triangles. Triangles are collected as they come and
// filled by fill(), in horizontal bands of the area being drawn on a few threads kept from
// frame to frame (as many as its pixels are worth: a small changed box is filled on the
// calling thread alone); each row of a triangle goes to the span loop chosen for it once
// (RasterSpans.h).
#include <algorithm>
#include <cstdint>
#include <memory>
#include <thread>
#include <vector>

#include "engine/render/Image.h"
#include "engine/render/RasterSpans.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/WorkerPool.h"

namespace gb {

class SoftwareRaster {
  public:
    static constexpr unsigned kMaxBands = 8;
    // Pixels an area needs per band before it is split further: below this, waking a thread
    // and setting every triangle up once more costs more than the band's pixels take.
    static constexpr uint64_t kBandPixels = 16384;
    // A window is judged by the processor time it takes, not by how soon a frame is ready: a
    // changed box fills in a fraction of a millisecond on one core, and waking helpers for it
    // costs more time in all than it saves. Only areas of several frames of the design size
    // are split.
    static constexpr uint64_t kWindowBandPixels = uint64_t(1) << 20;

    SoftwareRaster();
    ~SoftwareRaster();

    // A new frame of the given size, cleared to `clear`.
    void start(int pixelWidth, int pixelHeight, const Color4F& clear);
    // A frame that keeps the last one's pixels outside `part`, which is cleared to `clear`;
    // the caller clips what it adds to `part`. The clear is made by fill(), and not at all
    // where a quad added paints over all of the part (an opaque backdrop); what comes before
    // that quad is not filled either.
    void startPart(const PixelBox& part, const Color4F& clear);
    // Restricts the triangles added after it; nullptr lifts the restriction.
    void setClip(const PixelBox* clip);
    // Three indices per triangle into `vertices` (frame pixels, y up).
    void add(const Texture2D* texture, BlendMode blend, const std::vector<QuadVertex>& vertices,
             const std::vector<int>& indices);
    // Fills everything added since start().
    void fill();

    // Pixels the last fill() covered, counted once per triangle that covered them (none of
    // those under an opaque quad that covers all of the area: they are not filled).
    uint64_t filledPixels() const { return m_filledPixels; }
    // Tests: every pixel through the general per-pixel loop instead of the loops made for
    // each kind of triangle, which must give the very same frame.
    void setReferenceSpans(bool reference) { m_referenceSpans = reference; }
    // The pixels per band that fill() requires (kBandPixels unless set). Tests set 1, so that
    // a small area is split as finely as a large one; windows set kWindowBandPixels.
    void setBandPixels(uint64_t pixels) { m_bandPixels = std::max<uint64_t>(1, pixels); }
    // Tests: axis-aligned quads filled as two triangles one after the other, as any other
    // quad, instead of row by row together; the frame must be the very same.
    void setRectangles(bool rectangles) { m_rectangles = rectangles; }
    // Whether the quads at `a` and `b` (four corners each, in a renderer's order), drawn
    // alike with the texture, blend and clip (nullptr: none) given, fill the very same
    // pixels of the frame in the same way: axis-aligned quads that moved by less than makes
    // any difference to which pixels they cover and which texels those sample. A window need
    // not redraw a quad that drifts so.
    bool drawsAlike(const Texture2D* texture, BlendMode blend, const PixelBox* clip,
                    const QuadVertex* a, const QuadVertex* b);
    // The bands the last fill() used.
    unsigned lastBands() const { return m_lastBands; }

    // RGBA, rows top to bottom.
    const Image& frame() const { return m_frame; }
    // The threads that help fill (none before the first frame big enough to split).
    std::vector<std::thread::id> workerThreadIds() const;

  private:
    struct Triangle {
        const Texture2D* texture;
        const TextureRuns* runs;  // the texture's, when rectangles are filled
        BlendMode blend;
        PixelBox clip;  // within the frame and the area drawn
        // The left edge of its clip within the frame alone: where its rows start when the
        // whole frame is drawn, so that a row cut by the area's left edge is stepped from there.
        int reachLeft;
        QuadVertex a, b, c;
        // The first of an axis-aligned quad's two triangles, the second following it: filled
        // together (opensRect), or at least known to cover the quad's pixels together.
        bool opensRect;
        bool opensUpright;
    };
    struct Setup;
    class RowBatch;
    struct RectPlan;
    struct RowPlan;
    struct WholeRows;
    // Rows [rowBegin, rowEnd) only: bands of the frame are filled by separate threads,
    // each in submission order, so the picture does not depend on the thread count.
    // Returns the pixels it covered.
    uint64_t fillTriangle(const Triangle& t, int rowBegin, int rowEnd);
    uint64_t fillRect(const Triangle& first, const Triangle& second, int rowBegin, int rowEnd);
    bool planRect(const Triangle& first, const Triangle& second, int rowBegin, int rowEnd,
                  RectPlan& plan) const;
    void planRow(const RectPlan& plan, int row, RowPlan& out);
    bool walksWholeRows(const RectPlan& plan, WholeRows& out) const;
    bool walkWholeRow(const RectPlan& plan, const WholeRows& whole, int row);
    // false when the triangle covers no pixel of the rows.
    bool setUp(const Triangle& t, int rowBegin, int rowEnd, Setup& out) const;
    void clearArea();
    bool quadCoversArea(size_t i) const;
    Span spanOf(const Setup& t, int row, float y, int from, int colStart, int colEnd);

    Image m_frame;
    PixelBox m_area;  // what start() or startPart() opened, within the frame
    Color4B m_clearColour;
    bool m_clearPending = false;  // m_area is to be cleared to m_clearColour
    std::vector<Triangle> m_triangles;
    bool m_clipped = false;
    PixelBox m_clip;
    std::unique_ptr<WorkerPool> m_workers;
    uint64_t m_filledPixels = 0;
    bool m_referenceSpans = false;
    bool m_rectangles = true;
    uint64_t m_bandPixels = kBandPixels;
    unsigned m_lastBands = 0;
};

}  // namespace gb
