#pragma once
// What drawing nodes hand to the renderer: textured, coloured triangles in window pixels.
#include <cstdint>

namespace gb {

class Texture2D;

enum class BlendMode : uint8_t {
    Normal,    // src * a + dst * (1 - a)
    Additive,  // src * a + dst
};

struct Vertex {
    float x = 0, y = 0;  // window pixels, origin top-left, y down
    uint8_t r = 255, g = 255, b = 255, a = 255;
    float u = 0, v = 0;  // 0..1 across the texture
};

// Corners in the order top-left, bottom-left, top-right, bottom-right of the image.
struct Quad {
    Vertex tl, bl, tr, br;
};

struct RenderStats {
    int submissions = 0;  // geometry calls sent to the device
    int quads = 0;
    int triangles = 0;  // every triangle, quads included
};

}  // namespace gb
