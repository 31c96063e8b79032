#pragma once
// Draws frames into memory with no device at all (SoftwareRaster): headless screenshots
// and tests. The frame is filled at endFrame().
#include <string>
#include <thread>
#include <vector>

#include "engine/render/BatchRenderer.h"
#include "engine/render/SoftwareRaster.h"

namespace gb {

class SoftwareRenderer : public BatchRenderer {
  public:
    // The frame as RGBA, rows top to bottom.
    const Image& frame() const { return m_raster.frame(); }
    // PNG through the installed image codec; false with a log line.
    bool writePng(const std::string& path) const;
    std::vector<std::thread::id> workerThreadIds() const { return m_raster.workerThreadIds(); }
    std::string name() const override { return "software"; }

  protected:
    void startTarget(int pixelWidth, int pixelHeight, const Color4F& clearColor) override {
        m_raster.start(pixelWidth, pixelHeight, clearColor);
    }
    void submit(const Texture2D* texture, BlendMode blend, const std::vector<QuadVertex>& vertices,
                const std::vector<int>& indices) override {
        m_raster.add(texture, blend, vertices, indices);
    }
    void finishTarget() override { m_raster.fill(); }
    void setClip(const PixelBox* clip) override { m_raster.setClip(clip); }

  private:
    SoftwareRaster m_raster;
};

}  // namespace gb
