#pragma once
// What one frame asked of the device, in order: its size and clear colour, clip changes and
// submissions, with each texture named by its address and serial. Kept so that a frame that
// would draw exactly what the last drawn one did can be told apart cheaply and skipped, and
// played to the device when it differs.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/render/RenderTypes.h"

namespace gb {

class FrameRecord {
  public:
    struct Submission {
        const Texture2D* texture = nullptr;
        uint64_t serial = 0;  // the texture's, 0 for solid quads
        BlendMode blend = BlendMode::Normal;
        bool clipped = false;
        PixelBox clip;  // for the submission, when clipped
        std::vector<QuadVertex> vertices;
        std::vector<int> indices;
        bool quads = false;  // four vertices a quad, in the batcher's triangle order
        // The frame's pixels its quads can touch (within its clip), all of the frame when that
        // cannot be told: a box redrawn elsewhere need not be given it.
        PixelBox reach;
    };

    void begin(int pixelWidth, int pixelHeight, const Color4F& clear);
    // Applies to the submissions that follow; nullptr lifts it.
    void setClip(const PixelBox* clip);
    void add(const Texture2D* texture, BlendMode blend, const std::vector<QuadVertex>& vertices,
             const std::vector<int>& indices);

    // Same size, clear colour, and the same submissions bit for bit.
    bool sameAs(const FrameRecord& other) const;
    // Where this frame can differ from `drawn`, for a device that keeps its last picture and
    // redraws only there: boxes (at most kMaxParts, not overlapping) holding the pixels under
    // every quad that moved, changed, came or went, in either frame, within its clip; things
    // that changed apart from each other keep boxes of their own. Only
    // when both frames have the same size and clear colour and are drawn in quads; false when
    // they are not, and then all of it may differ.
    // `alike`, when given, tells of two quads of paired submissions that differ whether the
    // device draws them the same all the same; those add nothing.
    static constexpr size_t kMaxParts = 32;
    using Alike = std::function<bool(const Submission& submission, const QuadVertex* now,
                                     const QuadVertex* was)>;
    bool changedParts(const FrameRecord& drawn, std::vector<PixelBox>& parts,
                      const Alike& alike = nullptr) const;

    int width() const { return m_width; }
    int height() const { return m_height; }
    const Color4F& clearColor() const { return m_clear; }
    size_t size() const { return m_count; }
    const Submission& operator[](size_t i) const { return m_submissions[i]; }

  private:
    int m_width = -1, m_height = -1;
    Color4F m_clear;
    bool m_clipped = false;
    PixelBox m_clip;
    // The first m_count are this frame's; the rest keep their storage for later frames.
    std::vector<Submission> m_submissions;
    size_t m_count = 0;
};

}  // namespace gb
