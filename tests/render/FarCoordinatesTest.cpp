// Quads far outside the frame (a sprite flung away, a scale gone wild) must neither
// crash the in-memory renderer nor lose what they do cover of the frame.
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "engine/render/SoftwareRenderer.h"

namespace {

constexpr int kW = 64, kH = 64;

struct Corners {
    const char* what;
    float x0, y0, x1, y1;  // an upright quad from (x0, y0) to (x1, y1)
    bool fillsFrame;
};

int filledPixels(const gb::Image& frame) {
    int filled = 0;
    for (int y = 0; y < frame.height; ++y)
        for (int x = 0; x < frame.width; ++x) filled += frame.at(x, y)[0] == 255;
    return filled;
}

TEST(FarCoordinates, QuadsBeyondIntRangeAreBoundedNotUndefined) {
    const float far = 3e9f, nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const Corners cases[] = {
        {"covers the frame with corners beyond int", -far, -far, far, far, true},
        {"covers the frame, reaching far right and up", 0, 0, far, far, true},
        {"entirely far to the right", far, 0, far * 2, kH, false},
        {"entirely far below", 0, -far * 2, kW, -far, false},
        {"a corner at infinity", 0, 0, inf, kH, false},
        {"a corner that is not a number", 0, 0, nan, kH, false},
    };
    // Enough triangles for the frame to be filled in bands on several threads.
    constexpr int kRepeats = 40;
    gb::SoftwareRenderer renderer;
    for (const Corners& c : cases) {
        SCOPED_TRACE(c.what);
        renderer.beginFrame(kW, kH, gb::Color4F(0, 0, 0, 1));
        gb::QuadVertex q[4];
        q[0].position = gb::Vec2(c.x0, c.y0);
        q[1].position = gb::Vec2(c.x1, c.y0);
        q[2].position = gb::Vec2(c.x1, c.y1);
        q[3].position = gb::Vec2(c.x0, c.y1);
        for (gb::QuadVertex& v : q) v.color = gb::Color4B(255, 0, 0, 255);
        for (int i = 0; i < kRepeats; ++i) renderer.drawQuad(nullptr, q, gb::BlendMode::Normal);
        renderer.endFrame();
        EXPECT_EQ(filledPixels(renderer.frame()), c.fillsFrame ? kW * kH : 0);
    }
}

}  // namespace
