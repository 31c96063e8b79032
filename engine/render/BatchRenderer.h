#pragma once
// A renderer that batches: quads go through a QuadBatcher and reach the device in runs
// of one texture and blend mode. Devices (SDL, test doubles) supply the three hooks.
#include <vector>

#include "engine/render/FrameRecord.h"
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

    // Windows: a frame that would draw exactly what the last drawn one did (same size, clear
    // colour, quads, textures and clips, or quads that differ only where they put no other
    // pixel on the target) reaches no hook at all: it is neither filled nor shown. Until then,
    // and off by default, every hook is called as the frame goes.
    void setSkipUnchangedFrames(bool skip);
    // The target lost its picture (exposed, resized, read back after showing): the next
    // frame is drawn whatever it holds.
    void redrawNextFrame() { m_redraw = true; }
    // Whether the last endFrame() reached the device.
    bool lastFrameDrawn() const { return m_lastDrawn; }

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
    // Whether the frame now ending will be shown; one that will not is not drawn either when
    // unchanged frames are skipped (and the last drawn one stays what frames compare with).
    virtual bool frameWanted() const { return true; }
    // With unchanged frames skipped: a frame like the last drawn one except inside `part`
    // (perhaps one of several parts, each started, drawn and finished in turn). A device that
    // keeps its picture clears only `part`, draws only there (it clips every submission that
    // follows to it itself: the clips it is given are the submissions' own, so that a quad cut
    // by the part's edge can fill its pixels there as the whole frame does) and shows only that
    // at finishTarget(); false draws the whole frame.
    virtual bool startTargetPart(int pixelWidth, int pixelHeight, const Color4F& clearColor,
                                 const PixelBox& part) {
        return false;
    }
    // With unchanged frames skipped: whether two quads, drawn with the texture, blend and clip
    // (nullptr: none) given, put the very same pixels on the target (a device that knows its
    // rasterisation can tell a quad that drifted by a fraction of a pixel); those are not
    // redrawn. Quads that differ count as changed unless the device says so.
    virtual bool drawsAlike(const Texture2D* texture, BlendMode blend, const PixelBox* clip,
                            const QuadVertex* now, const QuadVertex* was) {
        return false;
    }
    // After the last part of a frame drawn in parts has been finished: a device that shows
    // each part as it is finished can show them all at once here instead.
    virtual void finishParts() {}

  private:
    void deliver(const Texture2D* texture, BlendMode blend, const std::vector<QuadVertex>& vertices,
                 const std::vector<int>& indices);
    void clipTo(const PixelBox* clip);
    void playRecord(const PixelBox* part);
    void applyClipTop();
    bool touchesClip(const QuadVertex (&corners)[4]) const;

    QuadBatcher m_batcher;
    int m_frameHeight = 0;
    std::vector<PixelBox> m_clips;  // each already intersected with the one below
    bool m_skipUnchanged = false;
    bool m_redraw = true;
    bool m_lastDrawn = false;
    FrameRecord m_frame;            // being recorded
    FrameRecord m_drawn;            // what the device shows
    std::vector<PixelBox> m_parts;  // of the frame being drawn, where it differs from m_drawn
};

}  // namespace gb
