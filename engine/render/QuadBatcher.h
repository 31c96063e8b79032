#pragma once
// Collects triangles in drawing order and hands consecutive runs that share a texture
// and blend mode to the device as one submission.
#include <functional>
#include <vector>

#include "engine/render/RenderTypes.h"

namespace gb {

class QuadBatcher {
  public:
    using Submit =
        std::function<void(Texture2D* texture, BlendMode blend, const std::vector<Vertex>& vertices,
                           const std::vector<int>& indices)>;

    explicit QuadBatcher(Submit submit) : m_submit(std::move(submit)) {}

    void begin();  // new frame: counts restart
    void addQuad(Texture2D* texture, BlendMode blend, const Quad& quad);
    // Indices refer to `vertices`; three per triangle.
    void addTriangles(Texture2D* texture, BlendMode blend, const Vertex* vertices, int vertexCount,
                      const int* indices, int indexCount);
    void flush();
    void end();  // flushes and publishes this frame's counts as lastFrame()

    const RenderStats& current() const { return m_current; }
    const RenderStats& lastFrame() const { return m_last; }

  private:
    void switchTo(Texture2D* texture, BlendMode blend);

    Submit m_submit;
    Texture2D* m_texture = nullptr;
    BlendMode m_blend = BlendMode::Normal;
    std::vector<Vertex> m_vertices;
    std::vector<int> m_indices;
    RenderStats m_current;
    RenderStats m_last;
};

}  // namespace gb
