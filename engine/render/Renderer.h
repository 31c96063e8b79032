#pragma once
// Where nodes draw to. The director brackets each frame with beginFrame and
// endFrame; in between, nodes submit quads whose corners are in frame pixels
// (origin bottom left, y up), already transformed and with their displayed
// colour and opacity baked into the vertex colours.
#include <cstdint>
#include <string>

#include "engine/base/Types.h"

namespace gb {

class Texture2D;

enum class BlendMode { Normal, Additive };

struct QuadVertex {
    Vec2 position;  // frame pixels
    Vec2 texCoord;  // 0..1, v = 0 at the top row of the texture
    Color4B color;
};

class Renderer {
  public:
    // The renderer the frame loop draws with (the director's null renderer
    // when none was set). Defined by the director.
    static Renderer* frameRenderer();

    virtual ~Renderer() = default;

    virtual void beginFrame(int pixelWidth, int pixelHeight, const Color4F& clearColor) = 0;
    virtual void endFrame() = 0;
    // Corners in the order bottom-left, bottom-right, top-right, top-left.
    // texture == nullptr draws a solid quad in the vertex colours.
    virtual void drawQuad(const Texture2D* texture, const QuadVertex (&corners)[4],
                          BlendMode blend) = 0;
    // Restricts drawing to a pixel rectangle until the matching pop (scroll
    // views); nested clips intersect.
    virtual void pushClipRect(const Rect& pixels) {}
    virtual void popClipRect() {}

    // What draws the frames, as the dump's "render" section names it ("gles", "software",
    // "sdl"; "counting" for frames batched and counted but not drawn).
    virtual std::string name() const { return "none"; }
    // The drawing context was made anew (a phone's GL context is lost while the app is away):
    // every device object made in the old one is gone. A device renderer makes its shaders
    // and state again and uploads each texture again before drawing with it.
    virtual void contextRecreated() {}
};

// Draws nothing; counts what it was given (headless default, tests).
class NullRenderer : public Renderer {
  public:
    void beginFrame(int pixelWidth, int pixelHeight, const Color4F& clearColor) override;
    void endFrame() override;
    void drawQuad(const Texture2D* texture, const QuadVertex (&corners)[4],
                  BlendMode blend) override;

    uint64_t framesBegun() const { return framesBegun_; }
    uint64_t framesEnded() const { return framesEnded_; }
    // Quads submitted since the last beginFrame.
    uint64_t quadsThisFrame() const { return quadsThisFrame_; }

  private:
    uint64_t framesBegun_ = 0;
    uint64_t framesEnded_ = 0;
    uint64_t quadsThisFrame_ = 0;
};

}  // namespace gb
