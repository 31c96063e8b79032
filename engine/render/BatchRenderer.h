#pragma once
// A renderer that batches: quads go through a QuadBatcher and reach the device in runs
// of one texture and blend mode. Devices (SDL, test doubles) supply the three hooks.
#include <vector>

#include "engine/render/QuadBatcher.h"

namespace gb {

class BatchRenderer : public Renderer {
  public:
    BatchRenderer();

    void beginFrame(int pixelWidth, int pixelHeight, const Color4F& clearColor) override;
    void endFrame() override;
    void drawQuad(const Texture2D* texture, const QuadVertex (&corners)[4],
                  BlendMode blend) override;
    // A clip change ends the current run; quads wholly outside the clip are dropped. An
    // unmatched pop is ignored, and every frame starts unclipped.
    void pushClipRect(const Rect& pixels) override;
    void popClipRect() override;

    const RenderStats& lastFrameStats() const { return m_batcher.lastFrame(); }

    // Registers the dump's "render" section: submissions and quads of the last frame
    // drawn by whatever renderer the director holds.
    static void installDumpSection();

  protected:
    virtual void startTarget(int pixelWidth, int pixelHeight, const Color4F& clearColor) = 0;
    virtual void submit(const Texture2D* texture, BlendMode blend,
                        const std::vector<QuadVertex>& vertices,
                        const std::vector<int>& indices) = 0;
    virtual void finishTarget() = 0;
    // Restricts the submissions that follow to `clip`; nullptr lifts the restriction.
    // Called between submissions only, and never with an empty box.
    virtual void setClip(const PixelBox* clip) {}

  private:
    void applyClipTop();
    bool touchesClip(const QuadVertex (&corners)[4]) const;

    QuadBatcher m_batcher;
    int m_frameHeight = 0;
    std::vector<PixelBox> m_clips;  // each already intersected with the one below
};

}  // namespace gb
