#pragma once
// Draws frames into memory with no device at all: headless screenshots and tests. Quads
// are filled by scanline with the pixel-centre rule (shared edges are drawn once), the
// texture is sampled at the nearest texel and blended with straight alpha, the same
// rules SDL's renderers follow, at several times the speed of SDL's software triangles.
// The frame is filled at endFrame(), in horizontal bands on several threads.
#include <string>
#include <vector>

#include "engine/render/BatchRenderer.h"
#include "engine/render/Image.h"

namespace gb {

class SoftwareRenderer : public BatchRenderer {
  public:
    // The frame as RGBA, rows top to bottom.
    const Image& frame() const { return m_frame; }
    // PNG through the installed image codec; false with a log line.
    bool writePng(const std::string& path) const;

  protected:
    void startTarget(int pixelWidth, int pixelHeight, const Color4F& clearColor) override;
    void submit(const Texture2D* texture, BlendMode blend, const std::vector<QuadVertex>& vertices,
                const std::vector<int>& indices) override;
    void finishTarget() override;

  private:
    struct Triangle {
        const Texture2D* texture;
        BlendMode blend;
        QuadVertex a, b, c;
    };
    // Rows [rowBegin, rowEnd) only: bands of the frame are filled by separate threads,
    // each in submission order, so the picture does not depend on the thread count.
    void fillTriangle(const Triangle& t, int rowBegin, int rowEnd);

    Image m_frame;
    std::vector<Triangle> m_triangles;
};

}  // namespace gb
