#pragma once
// Keeps what clipping widgets (page and scroll views) draw inside their frame
// rectangle. It wraps the renderer for the duration of one widget's visit and
// crops every quad geometrically, so clipping works on any renderer, including
// those whose own clip rectangle does nothing.
#include "engine/render/Renderer.h"

namespace gb {

class ClipRenderer : public Renderer {
  public:
    // clip is in frame pixels; nesting one ClipRenderer in another intersects.
    ClipRenderer(Renderer* inner, const Rect& clip) : inner_(inner), clip_(clip) {}

    void beginFrame(int pixelWidth, int pixelHeight, const Color4F& clearColor) override {
        inner_->beginFrame(pixelWidth, pixelHeight, clearColor);
    }
    void endFrame() override { inner_->endFrame(); }
    void drawQuad(const Texture2D* texture, const QuadVertex (&corners)[4],
                  BlendMode blend) override;
    void pushClipRect(const Rect& pixels) override { inner_->pushClipRect(pixels); }
    void popClipRect() override { inner_->popClipRect(); }

  private:
    void drawCroppedAxisAligned(const Texture2D* texture, const QuadVertex (&corners)[4],
                                BlendMode blend);
    void drawClippedPolygon(const Texture2D* texture, const QuadVertex (&corners)[4],
                            BlendMode blend);

    Renderer* inner_;
    Rect clip_;
};

}  // namespace gb
