#include "engine/render/BatchRenderer.h"

#include <algorithm>

#include "engine/platform/StateDump.h"

namespace gb {

BatchRenderer::BatchRenderer()
    : m_batcher([this](const Texture2D* texture, BlendMode blend,
                       const std::vector<QuadVertex>& vertices, const std::vector<int>& indices) {
          // The callback holds this object's address, so a copied or moved renderer would deliver
          // its runs to the original.
          deliver(texture, blend, vertices, indices);
      }) {}

void BatchRenderer::setSkipUnchangedFrames(bool skip) {
    m_skipUnchanged = skip;
    // Unrecorded frames do not update m_drawn, so after a switch it may not match the device and
    // the next recorded frame is drawn whole. Switch between frames, since deliver() and
    // endFrame() both read the flag.
    m_redraw = true;
}

void BatchRenderer::beginFrame(int pixelWidth, int pixelHeight, const Color4F& clearColor) {
    m_batcher.begin();
    m_frameHeight = pixelHeight;
    m_clips.clear();
    if (m_skipUnchanged) {
        m_frame.begin(pixelWidth, pixelHeight, clearColor);
        return;
    }
    setClip(nullptr);  // before the clear, which a left-over clip would limit too
    startTarget(pixelWidth, pixelHeight, clearColor);
}

void BatchRenderer::endFrame() {
    m_batcher.end();
    if (!m_clips.empty()) {
        m_clips.clear();
        clipTo(nullptr);
    }
    if (!m_skipUnchanged) {
        finishTarget();
        m_lastDrawn = true;
        return;
    }
    m_lastDrawn = frameWanted() && (m_redraw || !m_frame.sameAs(m_drawn));
    if (!m_lastDrawn) return;
    const FrameRecord::Alike alike = [this](const FrameRecord::Submission& s, const QuadVertex* now,
                                            const QuadVertex* was) {
        return drawsAlike(s.texture, s.blend, s.clipped ? &s.clip : nullptr, now, was);
    };
    const bool known = !m_redraw && m_frame.changedParts(m_drawn, m_parts, alike);
    if (known && m_parts.empty()) {
        // What changed draws the same pixels, or none on the target (quads that drift by a
        // fraction of a pixel, or move outside the frame): the device is left as it is, and
        // the frame is what later ones compare with.
        m_lastDrawn = false;
        std::swap(m_frame, m_drawn);
        return;
    }
    const bool partly = known && startTargetPart(m_frame.width(), m_frame.height(),
                                                 m_frame.clearColor(), m_parts[0]);
    if (partly) {
        for (size_t i = 0; i < m_parts.size(); ++i) {
            // The first part was started above; a device that took one takes them all.
            if (i > 0)
                startTargetPart(m_frame.width(), m_frame.height(), m_frame.clearColor(),
                                m_parts[i]);
            playRecord(&m_parts[i]);
        }
        finishParts();
    } else {
        setClip(nullptr);
        startTarget(m_frame.width(), m_frame.height(), m_frame.clearColor());
        playRecord(nullptr);
    }
    std::swap(m_frame, m_drawn);
    m_redraw = false;
}

void BatchRenderer::deliver(const Texture2D* texture, BlendMode blend,
                            const std::vector<QuadVertex>& vertices,
                            const std::vector<int>& indices) {
    if (m_skipUnchanged)
        m_frame.add(texture, blend, vertices, indices);
    else
        submit(texture, blend, vertices, indices);
}

void BatchRenderer::clipTo(const PixelBox* clip) {
    if (m_skipUnchanged)
        m_frame.setClip(clip);
    else
        setClip(clip);
}

// The recorded submissions of a started target, to the hooks in the order an unrecorded
// frame would have called them, and the finish; only those that can reach `part` when one is
// given. The device clips to the part itself, and is given each submission's own clip: a
// quad cut by the part's edge then fills the pixels there as the frame drawn whole does.
void BatchRenderer::playRecord(const PixelBox* part) {
    bool clipped = false;
    PixelBox clip;
    for (size_t i = 0; i < m_frame.size(); ++i) {
        const FrameRecord::Submission& s = m_frame[i];
        if (part && s.reach.intersect(*part).empty()) continue;
        if (s.clipped != clipped || (clipped && s.clip != clip)) {
            clipped = s.clipped;
            clip = s.clip;
            setClip(clipped ? &clip : nullptr);
        }
        submit(s.texture, s.blend, s.vertices, s.indices);
    }
    if (clipped) setClip(nullptr);
    finishTarget();
}

void BatchRenderer::drawQuad(const Texture2D* texture, const QuadVertex (&corners)[4],
                             BlendMode blend) {
    if (!m_clips.empty() && !touchesClip(corners)) return;
    m_batcher.addQuad(texture, blend, corners);
}

// Whether any pixel the quad could cover lies inside the current clip. Quads that a
// scroll view has moved out of sight are dropped here, so they neither reach the device
// nor count as drawn.
bool BatchRenderer::touchesClip(const QuadVertex (&corners)[4]) const {
    const PixelBox& clip = m_clips.back();
    if (clip.empty()) return false;
    float minX = corners[0].position.x, maxX = minX;
    float minY = corners[0].position.y, maxY = minY;
    for (const QuadVertex& corner : corners) {
        minX = std::min(minX, corner.position.x);
        maxX = std::max(maxX, corner.position.x);
        minY = std::min(minY, corner.position.y);
        maxY = std::max(maxY, corner.position.y);
    }
    const Rect bounds(minX, minY, maxX - minX, maxY - minY);
    return !PixelBox::covering(bounds, m_frameHeight).intersect(clip).empty();
}

void BatchRenderer::pushClipRect(const Rect& pixels) {
    PixelBox box = PixelBox::covering(pixels, m_frameHeight);
    if (!m_clips.empty()) box = box.intersect(m_clips.back());
    // Pending quads belong to the old clip and must leave before it changes.
    m_batcher.flush();
    m_clips.push_back(box);
    applyClipTop();
}

void BatchRenderer::popClipRect() {
    if (m_clips.empty()) return;
    m_batcher.flush();
    m_clips.pop_back();
    applyClipTop();
}

// An empty top box is not passed on, since setClip() takes none; the device keeps its earlier clip
// meanwhile, and drawQuad() drops every quad until a pop.
void BatchRenderer::applyClipTop() {
    if (m_clips.empty())
        clipTo(nullptr);
    else if (!m_clips.back().empty())
        clipTo(&m_clips.back());
}

void BatchRenderer::installDumpSection() {
    StateDump::addSection("render", [] {
        Json::Value section(Json::objectValue);
        Renderer* renderer = Renderer::frameRenderer();
        section["renderer"] = renderer->name();
        if (auto* batching = dynamic_cast<BatchRenderer*>(renderer)) {
            section["submissions"] = batching->lastFrameStats().submissions;
            section["quads"] = batching->lastFrameStats().quads;
        } else if (auto* null = dynamic_cast<NullRenderer*>(renderer)) {
            section["submissions"] = 0;
            section["quads"] = Json::UInt64(null->quadsThisFrame());
        }
        return section;
    });
}

}  // namespace gb
