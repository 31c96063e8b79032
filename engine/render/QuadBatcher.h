#pragma once
// Collects quads in drawing order and hands consecutive runs that share a texture and a
// blend mode to the device as one submission of indexed triangles.
#include <functional>
#include <vector>

#include "engine/render/RenderTypes.h"

namespace gb {

class QuadBatcher {
  public:
    // Vertices come four per quad in the renderer's corner order (bottom-left,
    // bottom-right, top-right, top-left); three indices per triangle.
    using Submit = std::function<void(const Texture2D* texture, BlendMode blend,
                                      const std::vector<QuadVertex>& vertices,
                                      const std::vector<int>& indices)>;

    explicit QuadBatcher(Submit submit) : m_submit(std::move(submit)) {}

    void begin();  // new frame: counts restart
    void addQuad(const Texture2D* texture, BlendMode blend, const QuadVertex (&corners)[4]);
    void flush();
    void end();  // flushes and publishes this frame's counts as lastFrame()

    const RenderStats& current() const { return m_current; }
    const RenderStats& lastFrame() const { return m_last; }

  private:
    Submit m_submit;
    const Texture2D* m_texture = nullptr;
    BlendMode m_blend = BlendMode::Normal;
    std::vector<QuadVertex> m_vertices;
    std::vector<int> m_indices;
    bool m_submitted = false;  // this frame
    const Texture2D* m_lastSubmitted = nullptr;
    RenderStats m_current;
    RenderStats m_last;
};

}  // namespace gb
