#pragma once
// The per-pixel part of the software rasteriser: one row's run of pixels, the texture sampled
// at the nearest texel (clamped to the edges) and blended into the frame with straight alpha.
//
// spanFillFor() picks, once per triangle, a loop made for its blend mode, tint and opacity,
// which blends four pixels at a time without a branch per pixel, and, where the texture is
// walked one texel per pixel along a row, one that reads the texels in a row and copies runs
// of opaque ones at once. Each gives exactly the pixels of fillSpanReference(), the general
// loop that decides everything per pixel; that one still fills what no special loop is made
// for (untextured triangles).
#include <cstdint>

#include "engine/render/Renderer.h"

namespace gb {

struct SpanTexture {
    const uint8_t* texels = nullptr;  // RGBA rows top to bottom; nullptr: untextured
    int width = 0, height = 0;
};

struct SpanPaint {
    Color4B tint;  // multiplies the texel; its alpha the texel's alpha
    BlendMode blend = BlendMode::Normal;
};

// `count` pixels from `dst` rightwards; (u, v) is the texel position (in texels) at the centre
// of the first one, and each pixel to the right adds (dux, dvx), one addition after the other.
struct Span {
    uint8_t* dst;
    int count;
    float u, v, dux, dvx;
};

using SpanFill = void (*)(const Span&, const SpanTexture&, const SpanPaint&);

void fillSpanReference(const Span& span, const SpanTexture& texture, const SpanPaint& paint);

// The loop for every span of one triangle drawn with `texture` and `paint` whose texel
// position steps by (dux, dvx) per pixel.
SpanFill spanFillFor(const SpanTexture& texture, const SpanPaint& paint, float dux, float dvx);

}  // namespace gb
