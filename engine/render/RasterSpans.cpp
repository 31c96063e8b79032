/*
 * Paints a horizontal span of frame pixels from a texture or from one solid colour. spanFillFor()
 * and rowWalkFor() look at blend mode and tint, the former also at the step, and return a function
 * compiled for that case, so the pixel loops need not decide again. Steps of exactly one texel
 * along a texture row can be walked by pointer; other steps add to a float position pixel by
 * pixel. A returned function has to be used with the kind of paint and step it was chosen for,
 * because the walks do not look at the step again.
 */
#include "engine/render/RasterSpans.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/render/RasterSpansPaint.h"

namespace gb {
namespace {

using namespace spans;

// Any step: both texel coordinates follow the additions.
template <typename P>
void steppedSpan(const Span& s, const SpanTexture& tex, const SpanPaint& paint) {
    const P painter(paint.tint);
    const uint8_t* const texels = tex.texels;
#ifdef GB_RASTER_SSE2
    // u and v side by side in one register: each addition rounds each of them as a float
    // addition of its own would. The index is tx + ty * width on 16-bit halves.
    if (tex.width <= 32767 && tex.height <= 32767) {
        const __m128 step = _mm_setr_ps(s.dux, s.dvx, 0, 0);
        const __m128 last = _mm_setr_ps(float(tex.width - 1), float(tex.height - 1), 0, 0);
        const __m128 zero = _mm_setzero_ps();
        // Packed to 16 bits, the register starts with tx, ty, so the multiply-add leaves tx * 1 +
        // ty * width in the lowest 32 bits: tx 5 and ty 2 in a texture 100 wide give 205. Signed
        // halves are why both sides must stay within 32767.
        const __m128i rowStride = _mm_setr_epi16(1, short(tex.width), 0, 0, 0, 0, 0, 0);
        __m128 at = _mm_setr_ps(s.u, s.v, 0, 0);
        // Each call gives the texel at the current position and then moves on, so it has to be
        // called once per pixel, left to right.
        auto texel = [&] {
            // max(at, 0) is at > 0 ? at : 0, so NaN gives 0, as texelWithin() does.
            const __m128i txy = _mm_cvttps_epi32(_mm_min_ps(_mm_max_ps(at, zero), last));
            const int index =
                _mm_cvtsi128_si32(_mm_madd_epi16(_mm_packs_epi32(txy, txy), rowStride));
            at = _mm_add_ps(at, step);
            return texels + size_t(index) * 4;
        };
        return paintEach(painter, s.dst, s.count, texel);
    }
#endif
    // Textures over 32767 on a side also come this way, as their sizes do not fit the 16-bit
    // halves above.
    const size_t width = size_t(tex.width);
    const float lastX = float(tex.width - 1), lastY = float(tex.height - 1);
    const float dux = s.dux, dvx = s.dvx;
    float u = s.u, v = s.v;
    auto texel = [&] {
        const size_t tx = size_t(texelClamped(u, lastX)), ty = size_t(texelClamped(v, lastY));
        u += dux;
        v += dvx;
        return texels + (ty * width + tx) * 4;
    };
    paintEach(painter, s.dst, s.count, texel);
}

// One texel per pixel rightwards along one texture row: pixel i samples texel floor(u) + i,
// held at the texture's edges. The middle, where texels follow each other, is read four at
// a time.
template <typename P>
void walkSpan(const Span& s, const SpanTexture& tex, const SpanPaint& paint) {
    // Where adding 1 to u again and again would round, the texels can drift from floor(u) + i;
    // such a span keeps to the real additions.
    if (!unitStepsExact(s.u, s.count)) return steppedSpan<P>(s, tex, paint);
    const P painter(paint.tint);
    const int last = tex.width - 1;
    const uint8_t* const row =
        tex.texels + size_t(texelWithin(s.v, tex.height - 1)) * size_t(tex.width) * 4;
    const int first = int(std::floor(s.u));
    const int count = s.count;
    // Splits the span into pixels left of the texture, inside it and right of it. With width 8,
    // first -3 and count 12, leftEnd is 3 and middleEnd 11: pixels 0 to 2 hold texel 0, 3 to 10
    // take texels 0 to 7, and pixel 11 holds texel 7. A span wholly to the right gets an empty
    // middle, since middleEnd cannot fall below leftEnd.
    const int leftEnd = std::clamp(-first, 0, count);
    const int middleEnd = std::clamp(last - first + 1, leftEnd, count);
    uint8_t* dst = s.dst;
    int i = 0;
    for (; i < leftEnd; ++i, dst += 4) painter(dst, row);
    // Only formed when some pixel samples inside the row.
    const uint8_t* src = i < middleEnd ? row + size_t(first + i) * 4 : row;
#ifdef GB_RASTER_SSE2
    if (P::copiesOpaque) {
        // Backdrops and opaque art: runs of opaque texels are copied in one go.
        while (i + 4 <= middleEnd) {
            const int run = opaqueRun(src, middleEnd - i);
            if (run > 0) {
                std::memcpy(dst, src, size_t(run) * 4);
                i += run, dst += size_t(run) * 4, src += size_t(run) * 4;
                continue;
            }
            // Reached when the run is 0, so the loop moves on even where the next texel is not
            // opaque.
            painter.four(dst, loadFour(src));
            i += 4, dst += 16, src += 16;
        }
    }
    // Painters that copy have fewer than four middle texels left by now; this loop serves the
    // others.
    for (; i + 4 <= middleEnd; i += 4, dst += 16, src += 16) painter.four(dst, loadFour(src));
#endif
    for (; i < middleEnd; ++i, dst += 4, src += 4) painter(dst, src);
    const uint8_t* const edge = row + size_t(last) * 4;
    for (; i < count; ++i, dst += 4) painter(dst, edge);
}

template <BlendMode Blend, bool Tinted, bool Faded>
SpanFill chooseWalk(float dux, float dvx) {
    using P = Painter<Blend, Tinted, Faded>;
    // Compared exactly, as even a step of 1.001 is a whole texel off the walk after a thousand
    // pixels.
    return dux == 1.0f && dvx == 0.0f ? walkSpan<P> : steppedSpan<P>;
}

template <BlendMode Blend>
SpanFill choosePaint(const Color4B& tint, float dux, float dvx) {
    // A tint channel of 255 leaves the texel's channel as it is, so white and full opacity get
    // painters of their own.
    const bool tinted = tint.r != 255 || tint.g != 255 || tint.b != 255;
    const bool faded = tint.a != 255;
    if (tinted)
        return faded ? chooseWalk<Blend, true, true>(dux, dvx)
                     : chooseWalk<Blend, true, false>(dux, dvx);
    return faded ? chooseWalk<Blend, false, true>(dux, dvx)
                 : chooseWalk<Blend, false, false>(dux, dvx);
}

// `count` consecutive texels from src onto as many frame pixels from dst.
template <typename P, bool Wide>
inline void paintRun(const P& painter, uint8_t* dst, const uint8_t* src, int count) {
    // Each loop takes up where the wider one stopped: with SSE2 alone, seven texels go as one four
    // and three singles.
    int i = 0;
#ifdef GB_RASTER_AVX2
    if (Wide) i = paintEights(painter, dst, src, count);
#endif
#ifdef GB_RASTER_SSE2
    for (; i + 4 <= count; i += 4) painter.four(dst + size_t(i) * 4, loadFour(src + size_t(i) * 4));
#endif
    for (; i < count; ++i) painter(dst + size_t(i) * 4, src + size_t(i) * 4);
}

// walkSpan() for one row known to step exactly, by the row's runs.
template <typename P, bool Wide>
void rowWalk(const RowWalk& w, const SpanTexture& tex, const SpanPaint& paint) {
    const P painter(paint.tint);
    const int last = tex.width - 1;
    // The row comes ready as an index and must lie within the texture; walkSpan() instead derives
    // it from v.
    const uint8_t* const row = tex.texels + size_t(w.row) * size_t(tex.width) * 4;
    const int first = w.first, count = w.count;
    const int leftEnd = std::clamp(-first, 0, count);
    const int middleEnd = std::clamp(last - first + 1, leftEnd, count);
    uint8_t* dst = w.dst;
    int i = 0;
    for (; i < leftEnd; ++i, dst += 4) painter(dst, row);
    if (i < middleEnd) {
        // tex.runs must be set whenever the middle is not empty, and the runs must follow each
        // other without gaps, because ++run below is taken to start where the last one ended.
        const TextureRuns::Run* run = tex.runs->runAt(w.row, first + i);
        while (i < middleEnd) {
            // A run's end is a texel, one past its last; taking off first makes it a pixel of the
            // span. With first -3, a run ending at texel 5 ends at pixel 8.
            const int end = std::min(middleEnd, int(run->end) - first);
            const int n = end - i;
            const uint8_t* src = row + size_t(first + i) * 4;
            // Opaque runs are copied only if the painter would leave such texels unchanged, else
            // they are blended like mixed ones. Clear runs paint nothing, but dst still has to
            // move past them.
            if (run->kind == TextureRuns::Kind::Opaque && P::copiesOpaque)
                std::memcpy(dst, src, size_t(n) * 4);
            else if (run->kind != TextureRuns::Kind::Clear)
                paintRun<P, Wide>(painter, dst, src, n);
            dst += size_t(n) * 4;
            i = end;
            ++run;
        }
    }
    const uint8_t* const edge = row + size_t(last) * 4;
    for (; i < count; ++i, dst += 4) painter(dst, edge);
}

template <BlendMode Blend, bool Tinted, bool Faded>
RowWalkFill chooseRowWalk() {
    using P = Painter<Blend, Tinted, Faded>;
#ifdef GB_RASTER_AVX2
    // Asked of the running processor, since a build that includes AVX2 code may run on one without
    // it, where those instructions fault.
    if (processorHasAvx2()) return rowWalk<P, true>;
#endif
    return rowWalk<P, false>;
}

template <BlendMode Blend>
RowWalkFill chooseRowPaint(const Color4B& tint) {
    const bool tinted = tint.r != 255 || tint.g != 255 || tint.b != 255;
    const bool faded = tint.a != 255;
    if (tinted)
        return faded ? chooseRowWalk<Blend, true, true>() : chooseRowWalk<Blend, true, false>();
    return faded ? chooseRowWalk<Blend, false, true>() : chooseRowWalk<Blend, false, false>();
}

// An untextured span: every pixel painted with the tint as its texel, which the painter
// then takes as it stands (colour layers, dimming popups).
template <typename P>
void solidSpan(const Span& s, const SpanTexture&, const SpanPaint& paint) {
    const P painter(paint.tint);
    const uint8_t colour[4] = {paint.tint.r, paint.tint.g, paint.tint.b, paint.tint.a};
    // Without alpha neither blend mode would change the frame.
    if (colour[3] == 0) return;
    uint8_t* dst = s.dst;
    int i = 0;
#ifdef GB_RASTER_SSE2
    int32_t word;
    std::memcpy(&word, colour, 4);
    const __m128i four = _mm_set1_epi32(word);
    for (; i + 4 <= s.count; i += 4, dst += 16) painter.four(dst, four);
#endif
    for (; i < s.count; ++i, dst += 4) painter(dst, colour);
}

}  // namespace

void fillSpanReference(const Span& span, const SpanTexture& texture, const SpanPaint& paint) {
    const uint8_t* const texels = texture.texels;
    const int texW = texture.width, texH = texture.height;
    const Color4B tint = paint.tint;
    const BlendMode blend = paint.blend;
    const bool plainTint = tint.r == 255 && tint.g == 255 && tint.b == 255;
    // An opaque texel under a white, opaque tint replaces the pixel in normal blending, so its
    // four bytes can be copied; additive blending still needs the frame's colour.
    const bool copyOpaque = plainTint && tint.a == 255 && blend == BlendMode::Normal;
    const int tintR = tint.r, tintG = tint.g, tintB = tint.b, tintA = tint.a;
    const float dux = span.dux, dvx = span.dvx;
    float u = span.u, v = span.v;
    uint8_t* dst = span.dst;
    // dst, u and v advance in the loop header so that each continue below still moves them on.
    for (int col = 0; col < span.count; ++col, dst += 4, u += dux, v += dvx) {
        // Without a texture the tint itself is the source colour.
        int sr = tintR, sg = tintG, sb = tintB, sa = tintA;
        if (texels) {
            const int tx = texelWithin(u, texW - 1);
            const int ty = texelWithin(v, texH - 1);
            const uint8_t* t = texels + (size_t(ty) * size_t(texW) + size_t(tx)) * 4;
            const int ta = t[3];
            if (ta == 0) continue;
            if (copyOpaque && ta == 255) {
                std::memcpy(dst, t, 4);
                continue;
            }
            if (plainTint) {
                sr = t[0];
                sg = t[1];
                sb = t[2];
            } else {
                sr = int(mul255(t[0], tintR));
                sg = int(mul255(t[1], tintG));
                sb = int(mul255(t[2], tintB));
            }
            sa = tintA == 255 ? ta : int(mul255(ta, tintA));
        }
        if (sa == 0) continue;
        if (blend == BlendMode::Additive) {
            // The source is scaled by its alpha and the sum held at 255: 200 plus 100 at full
            // alpha gives 255, not a wrapped 44. The frame's alpha is left alone.
            dst[0] = uint8_t(std::min(255, dst[0] + int(mul255(sr, sa))));
            dst[1] = uint8_t(std::min(255, dst[1] + int(mul255(sg, sa))));
            dst[2] = uint8_t(std::min(255, dst[2] + int(mul255(sb, sa))));
        } else if (sa == 255) {
            dst[0] = uint8_t(sr);
            dst[1] = uint8_t(sg);
            dst[2] = uint8_t(sb);
            dst[3] = 255;
        } else {
            // Adding 127 before dividing rounds to the nearest: 200 over 100 at alpha 128 is
            // (25600 + 12700 + 127) / 255 = 150. An opaque frame pixel stays opaque, as 128 + 127
            // is 255.
            const int keep = 255 - sa;
            dst[0] = uint8_t((sr * sa + dst[0] * keep + 127) / 255);
            dst[1] = uint8_t((sg * sa + dst[1] * keep + 127) / 255);
            dst[2] = uint8_t((sb * sa + dst[2] * keep + 127) / 255);
            dst[3] = uint8_t(sa + (dst[3] * keep + 127) / 255);
        }
    }
}

SpanFill spanFillFor(const SpanTexture& texture, const SpanPaint& paint, float dux, float dvx) {
    if (!texture.texels) {
        // The untinted painter is right for any tint here: solidSpan() passes the tint as the
        // texel, and a tinted painter would multiply it in twice.
        if (paint.blend == BlendMode::Additive)
            return solidSpan<Painter<BlendMode::Additive, false, false>>;
        return solidSpan<Painter<BlendMode::Normal, false, false>>;
    }
    if (texture.width <= 0 || texture.height <= 0) return fillSpanReference;
    if (paint.blend == BlendMode::Additive)
        return choosePaint<BlendMode::Additive>(paint.tint, dux, dvx);
    return choosePaint<BlendMode::Normal>(paint.tint, dux, dvx);
}

// Takes no step, as a RowWalk stands for one texel per pixel; the caller must already know that
// its additions stay exact.
RowWalkFill rowWalkFor(const SpanPaint& paint) {
    if (paint.blend == BlendMode::Additive) return chooseRowPaint<BlendMode::Additive>(paint.tint);
    return chooseRowPaint<BlendMode::Normal>(paint.tint);
}

}  // namespace gb
