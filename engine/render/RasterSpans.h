#pragma once
// The per-pixel part of the software rasteriser: one row's run of pixels, the texture sampled
// at the nearest texel (clamped to the edges) and blended into the frame with straight alpha.
//
// spanFillFor() picks, once per triangle, a loop made for its blend mode, tint and opacity,
// which blends four pixels at a time without a branch per pixel, and, where the texture is
// walked one texel per pixel along a row, one that reads the texels in a row and copies runs
// of opaque ones at once; untextured triangles get one that paints their colour four pixels
// at a time. Each gives exactly the pixels of fillSpanReference(), the general loop that
// decides everything per pixel.
//
// rowWalkFor() picks the loop for one texture row walked one texel per pixel (an unscaled
// sprite's row), which reads the texture's run tables: transparent runs are skipped, opaque
// ones copied, and the rest blended eight pixels at a time where the processor has AVX2.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "engine/render/Renderer.h"
#include "engine/render/TextureRuns.h"

namespace gb {

struct SpanTexture {
    const uint8_t* texels = nullptr;  // RGBA rows top to bottom; nullptr: untextured
    int width = 0, height = 0;
    const TextureRuns* runs = nullptr;  // needed by rowWalkFor()'s loops only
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

// Up to kSpanRows spans of one triangle, each on a row of its own (so no two share a pixel), with
// the triangle's steps. Their texel positions are stepped side by side, each row in a lane of
// the processor's vectors, every lane adding exactly as the span's own loop would: the additions
// of one row, each waiting on the one before, then overlap with the other rows'. Then each row is
// painted from the texels found, eight pixels at a time where the processor has AVX2. The pixels
// are those of the span loops one row after the other.
constexpr int kSpanRows = 8;
using SpanRowsFill = void (*)(const Span* spans, int count, const SpanTexture&, const SpanPaint&);

// Widest: AVX2 where the processor has it, else SSE2 (tests ask for Sse2 to compare them).
enum class SpanLanes { Widest, Sse2 };

// The loop for the rows of one textured triangle whose texel position steps by (dux, dvx) per
// pixel; nullptr where its rows are better filled one by one (untextured, or too large a
// texture for the lanes' arithmetic).
SpanRowsFill spanRowsFillFor(const SpanTexture& texture, const SpanPaint& paint, float dux,
                             float dvx, SpanLanes lanes = SpanLanes::Widest);

// Whether adding 1 to u `steps` times gives u + k exactly at every step k: then a span that
// steps one texel a pixel samples consecutive texels. So it is when u is a multiple of some
// power of two no greater than 1 (so every u + k is one too) and all of them are small enough
// for a float to hold such a multiple. Asked once a row of every upright quad: inline.
inline bool unitStepsExact(float u, int steps) {
    uint32_t bits;
    std::memcpy(&bits, &u, 4);
    const int biased = int(bits >> 23) & 0xFF;
    uint32_t mantissa = bits & 0x7FFFFFu;
    if (biased == 0xFF) return false;                            // infinite or NaN
    if (mantissa == 0 && biased == 0) return steps < (1 << 24);  // zero
    int lowest = biased == 0 ? -149 : biased - 150;              // |u| = mantissa * 2^lowest
    if (biased != 0) mantissa |= 0x800000u;
    lowest += __builtin_ctz(mantissa);  // not 0: zero was answered above
    if (lowest > 0) return false;
    // Below 2^24 and steps below 2^31: these sums are exact in a double.
    const double largest = std::max(double(std::fabs(u)), std::fabs(double(u) + double(steps)));
    const uint64_t limitBits = uint64_t(24 + lowest + 1023) << 52;  // 2^(24 + lowest)
    double limit;
    std::memcpy(&limit, &limitBits, 8);
    return largest < limit;
}

// `count` pixels from `dst` rightwards, pixel i sampling texel first + i of texture row `row`,
// held at the row's ends: what a span starting at u (floor(u) == first, unitStepsExact(u,
// count)) with a step of exactly one texel gives, at any row v with texel row `row`.
struct RowWalk {
    uint8_t* dst;
    int count;
    int first;
    int row;
};

using RowWalkFill = void (*)(const RowWalk&, const SpanTexture&, const SpanPaint&);

// For textured paint; the texture's runs must be set.
RowWalkFill rowWalkFor(const SpanPaint& paint);

}  // namespace gb
