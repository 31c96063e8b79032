#pragma once
// Batches like a real renderer and draws nothing: headless runs get true submission and
// quad counts at almost no cost, and pictures are made only when asked for.
#include "engine/render/BatchRenderer.h"

namespace gb {

class CountingRenderer : public BatchRenderer {
  public:
    std::string name() const override { return "counting"; }

  protected:
    void startTarget(int, int, const Color4F&) override {}
    void submit(const Texture2D*, BlendMode, const std::vector<QuadVertex>&,
                const std::vector<int>&) override {}
    void finishTarget() override {}
};

}  // namespace gb
