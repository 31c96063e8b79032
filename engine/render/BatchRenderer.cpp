#include "engine/render/BatchRenderer.h"

#include <algorithm>

#include "engine/platform/StateDump.h"

namespace gb {

BatchRenderer::BatchRenderer()
    : m_batcher(
          [this](const Texture2D* texture, BlendMode blend, const std::vector<QuadVertex>& vertices,
                 const std::vector<int>& indices) { submit(texture, blend, vertices, indices); }) {}

void BatchRenderer::beginFrame(int pixelWidth, int pixelHeight, const Color4F& clearColor) {
    m_batcher.begin();
    m_frameHeight = pixelHeight;
    m_clips.clear();
    setClip(nullptr);  // before the clear, which a left-over clip would limit too
    startTarget(pixelWidth, pixelHeight, clearColor);
}

void BatchRenderer::endFrame() {
    m_batcher.end();
    if (!m_clips.empty()) {
        m_clips.clear();
        setClip(nullptr);
    }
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

void BatchRenderer::applyClipTop() {
    if (m_clips.empty())
        setClip(nullptr);
    else if (!m_clips.back().empty())
        setClip(&m_clips.back());
}

void BatchRenderer::installDumpSection() {
    StateDump::addSection("render", [] {
        Json::Value section(Json::objectValue);
        Renderer* renderer = Renderer::frameRenderer();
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
