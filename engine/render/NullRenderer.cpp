/*
 * Draws nothing and only counts; the quad count survives endFrame() until the next beginFrame().
 */
#include "engine/render/Renderer.h"

namespace gb {

void NullRenderer::beginFrame(int, int, const Color4F&) {
    ++framesBegun_;
    quadsThisFrame_ = 0;
}

void NullRenderer::endFrame() {
    ++framesEnded_;
}

void NullRenderer::drawQuad(const Texture2D*, const QuadVertex (&)[4], BlendMode) {
    ++quadsThisFrame_;
}

}  // namespace gb
