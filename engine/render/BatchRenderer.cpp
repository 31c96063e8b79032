#include "engine/render/BatchRenderer.h"

#include "engine/base/Director.h"
#include "engine/platform/StateDump.h"

namespace gb {

BatchRenderer::BatchRenderer()
    : m_batcher(
          [this](const Texture2D* texture, BlendMode blend, const std::vector<QuadVertex>& vertices,
                 const std::vector<int>& indices) { submit(texture, blend, vertices, indices); }) {}

void BatchRenderer::beginFrame(int pixelWidth, int pixelHeight, const Color4F& clearColor) {
    m_batcher.begin();
    startTarget(pixelWidth, pixelHeight, clearColor);
}

void BatchRenderer::endFrame() {
    m_batcher.end();
    finishTarget();
}

void BatchRenderer::drawQuad(const Texture2D* texture, const QuadVertex (&corners)[4],
                             BlendMode blend) {
    m_batcher.addQuad(texture, blend, corners);
}

void BatchRenderer::installDumpSection() {
    StateDump::addSection("render", [] {
        Json::Value section(Json::objectValue);
        Renderer* renderer = Director::getInstance()->getRenderer();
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
