#pragma once
// Decoded pixels in memory: the software side of a texture, and what screenshots,
// image codecs and text rasterizers hand around.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace gb {

struct Image {
    int width = 0;
    int height = 0;
    // RGBA, 8 bits each, straight (not premultiplied) alpha, rows top to bottom.
    std::vector<uint8_t> pixels;

    Image() = default;
    Image(int w, int h) : width(w), height(h), pixels(size_t(w) * size_t(h) * 4, 0) {}

    bool empty() const { return width <= 0 || height <= 0; }
    const uint8_t* at(int x, int y) const { return &pixels[(size_t(y) * width + x) * 4]; }
    uint8_t* at(int x, int y) { return &pixels[(size_t(y) * width + x) * 4]; }
};

}  // namespace gb
