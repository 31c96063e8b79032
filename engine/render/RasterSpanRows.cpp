// Rows of one triangle filled side by side (spanRowsFillFor() in RasterSpans.h).
//
// Stepping a span's texel position is a chain of additions, each waiting on the one before, and
// for a turned or scaled sprite that chain, not the blend, sets the pace of a row. The rows of
// one triangle are independent chains: lane j of a vector holds row j's position and adds the
// row's step, exactly as a float addition of that row alone would round. The texel indices are
// found for a stretch of steps of all rows at once, then each row is painted from its indices.
#include <algorithm>
#include <cstring>

#include "engine/render/RasterSpans.h"
#include "engine/render/RasterSpansPaint.h"

namespace gb {
namespace {

using namespace spans;

constexpr int kLanes = kSpanRows;
// Steps whose indices are found before the rows are painted (a multiple of 8): 4 KB of
// indices, kept in the nearest cache.
constexpr int kStepsAtOnce = 128;

// Texel indices of `steps` pixels of every lane, lane j's pixel k at index[j * kStepsAtOnce + k]:
// texelWithin() of u and v, as the span loops take them. Width and height are at most 32767. u
// and v hold each lane's position and are left at the pixel after the last found. Steps are
// found four at a time, so up to three more than asked for may be: only the last stretch of a
// span may ask for fewer than kStepsAtOnce. Level: dvx is 0, so each lane stays on one texture
// row (v + 0 is v, or 0 for -0).
template <bool Level>
void laneIndices(float* u, float* v, float dux, float dvx, const SpanTexture& tex, int32_t* index,
                 int steps) {
#ifdef GB_RASTER_SSE2
    const __m128 du = _mm_set1_ps(dux), dv = _mm_set1_ps(dvx);
    const __m128 lastX = _mm_set1_ps(float(tex.width - 1));
    const __m128 lastY = _mm_set1_ps(float(tex.height - 1));
    const __m128 zero = _mm_setzero_ps();
    // tx in the low half of each lane, ty in the high one: one multiply-add gives tx + ty * width.
    const __m128i pair = _mm_set1_epi32(1 | (tex.width << 16));
    for (int half = 0; half < kLanes; half += 4) {
        __m128 uu = _mm_loadu_ps(u + half), vv = _mm_loadu_ps(v + half);
        // max(at, 0) is at > 0 ? at : 0, so NaN gives 0, as texelWithin() does.
        auto texelOf = [&](__m128 at, __m128 last) {
            return _mm_cvttps_epi32(_mm_min_ps(_mm_max_ps(at, zero), last));
        };
        const __m128i rowStart = _mm_madd_epi16(_mm_slli_epi32(texelOf(vv, lastY), 16), pair);
        auto next = [&] {
            const __m128i tx = texelOf(uu, lastX);
            uu = _mm_add_ps(uu, du);
            if (Level) return _mm_add_epi32(tx, rowStart);
            const __m128i ty = texelOf(vv, lastY);
            vv = _mm_add_ps(vv, dv);
            return _mm_madd_epi16(_mm_or_si128(tx, _mm_slli_epi32(ty, 16)), pair);
        };
        int32_t* const lanes = index + half * kStepsAtOnce;
        for (int k = 0; k < steps; k += 4) {
            // Four steps of four lanes, turned into four lanes of four steps.
            const __m128i a = next(), b = next(), c = next(), d = next();
            const __m128i ab0 = _mm_unpacklo_epi32(a, b), ab1 = _mm_unpackhi_epi32(a, b);
            const __m128i cd0 = _mm_unpacklo_epi32(c, d), cd1 = _mm_unpackhi_epi32(c, d);
            const __m128i lane[4] = {_mm_unpacklo_epi64(ab0, cd0), _mm_unpackhi_epi64(ab0, cd0),
                                     _mm_unpacklo_epi64(ab1, cd1), _mm_unpackhi_epi64(ab1, cd1)};
            for (int j = 0; j < 4; ++j)
                _mm_storeu_si128(reinterpret_cast<__m128i*>(lanes + j * kStepsAtOnce + k), lane[j]);
        }
        _mm_storeu_ps(u + half, uu);
        _mm_storeu_ps(v + half, vv);
    }
#else
    const float lastX = float(tex.width - 1), lastY = float(tex.height - 1);
    for (int j = 0; j < kLanes; ++j)
        for (int k = 0; k < steps; ++k) {
            index[j * kStepsAtOnce + k] =
                texelClamped(u[j], lastX) + texelClamped(v[j], lastY) * tex.width;
            u[j] += dux;
            v[j] += dvx;
        }
#endif
}

// `count` pixels from dst rightwards, pixel k painted with the texel at lane[k].
template <typename P>
inline void paintLane(const P& painter, uint8_t* dst, const uint8_t* texels, const int32_t* lane,
                      int count) {
    auto texel = [&] { return texels + size_t(uint32_t(*lane++)) * 4; };
    paintEach(painter, dst, count, texel);
}

#ifdef GB_RASTER_AVX2
GB_AVX2 inline __m256i texelWide(__m256 at, __m256 last) {
    return _mm256_cvttps_epi32(_mm256_min_ps(_mm256_max_ps(at, _mm256_setzero_ps()), last));
}

// The eight lanes' indices at (uu, vv), which then take their next step; a Level lane's row
// starts at rowStart.
template <bool Level>
GB_AVX2 inline __m256i indicesWide(__m256& uu, __m256& vv, __m256 du, __m256 dv, __m256 lastX,
                                   __m256 lastY, __m256i pair, __m256i rowStart) {
    const __m256i tx = texelWide(uu, lastX);
    uu = _mm256_add_ps(uu, du);
    if (Level) return _mm256_add_epi32(tx, rowStart);
    const __m256i ty = texelWide(vv, lastY);
    vv = _mm256_add_ps(vv, dv);
    return _mm256_madd_epi16(_mm256_or_si256(tx, _mm256_slli_epi32(ty, 16)), pair);
}

GB_AVX2 inline void storeLane(int32_t* to, __m256i steps) {
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(to), steps);
}

// laneIndices() eight steps at a time (so up to seven more than asked for).
template <bool Level>
GB_AVX2 void laneIndicesWide(float* u, float* v, float dux, float dvx, const SpanTexture& tex,
                             int32_t* index, int steps) {
    const __m256 du = _mm256_set1_ps(dux), dv = _mm256_set1_ps(dvx);
    const __m256 lastX = _mm256_set1_ps(float(tex.width - 1));
    const __m256 lastY = _mm256_set1_ps(float(tex.height - 1));
    const __m256i pair = _mm256_set1_epi32(1 | (tex.width << 16));
    __m256 uu = _mm256_loadu_ps(u), vv = _mm256_loadu_ps(v);
    const __m256i rowStart = _mm256_madd_epi16(_mm256_slli_epi32(texelWide(vv, lastY), 16), pair);
    for (int k = 0; k < steps; k += 8) {
        // Eight steps of eight lanes, turned into eight lanes of eight steps.
        const __m256i r0 = indicesWide<Level>(uu, vv, du, dv, lastX, lastY, pair, rowStart);
        const __m256i r1 = indicesWide<Level>(uu, vv, du, dv, lastX, lastY, pair, rowStart);
        const __m256i r2 = indicesWide<Level>(uu, vv, du, dv, lastX, lastY, pair, rowStart);
        const __m256i r3 = indicesWide<Level>(uu, vv, du, dv, lastX, lastY, pair, rowStart);
        const __m256i r4 = indicesWide<Level>(uu, vv, du, dv, lastX, lastY, pair, rowStart);
        const __m256i r5 = indicesWide<Level>(uu, vv, du, dv, lastX, lastY, pair, rowStart);
        const __m256i r6 = indicesWide<Level>(uu, vv, du, dv, lastX, lastY, pair, rowStart);
        const __m256i r7 = indicesWide<Level>(uu, vv, du, dv, lastX, lastY, pair, rowStart);
        const __m256i t0 = _mm256_unpacklo_epi32(r0, r1), t1 = _mm256_unpackhi_epi32(r0, r1);
        const __m256i t2 = _mm256_unpacklo_epi32(r2, r3), t3 = _mm256_unpackhi_epi32(r2, r3);
        const __m256i t4 = _mm256_unpacklo_epi32(r4, r5), t5 = _mm256_unpackhi_epi32(r4, r5);
        const __m256i t6 = _mm256_unpacklo_epi32(r6, r7), t7 = _mm256_unpackhi_epi32(r6, r7);
        const __m256i q0 = _mm256_unpacklo_epi64(t0, t2), q1 = _mm256_unpackhi_epi64(t0, t2);
        const __m256i q2 = _mm256_unpacklo_epi64(t1, t3), q3 = _mm256_unpackhi_epi64(t1, t3);
        const __m256i q4 = _mm256_unpacklo_epi64(t4, t6), q5 = _mm256_unpackhi_epi64(t4, t6);
        const __m256i q6 = _mm256_unpacklo_epi64(t5, t7), q7 = _mm256_unpackhi_epi64(t5, t7);
        int32_t* const at = index + k;
        storeLane(at + 0 * kStepsAtOnce, _mm256_permute2x128_si256(q0, q4, 0x20));
        storeLane(at + 1 * kStepsAtOnce, _mm256_permute2x128_si256(q1, q5, 0x20));
        storeLane(at + 2 * kStepsAtOnce, _mm256_permute2x128_si256(q2, q6, 0x20));
        storeLane(at + 3 * kStepsAtOnce, _mm256_permute2x128_si256(q3, q7, 0x20));
        storeLane(at + 4 * kStepsAtOnce, _mm256_permute2x128_si256(q0, q4, 0x31));
        storeLane(at + 5 * kStepsAtOnce, _mm256_permute2x128_si256(q1, q5, 0x31));
        storeLane(at + 6 * kStepsAtOnce, _mm256_permute2x128_si256(q2, q6, 0x31));
        storeLane(at + 7 * kStepsAtOnce, _mm256_permute2x128_si256(q3, q7, 0x31));
    }
    _mm256_storeu_ps(u, uu);
    _mm256_storeu_ps(v, vv);
}

// The eight texels at lane[0..7]. Where they lie among sixteen texels one after the other (a
// sprite's row, scaled to half its size or more), two loads and two permutes pick them; else
// each is loaded on its own. `lastWindow`: the last index that sixteen texels may start at.
template <bool Level>
GB_AVX2 inline __m256i eightTexels(const uint8_t* texels, const int32_t* lane, int32_t lastWindow) {
    const int32_t first = std::min(lane[0], lane[7]);
    if (Level && first <= lastWindow) {
        const __m256i offset = _mm256_sub_epi32(
            _mm256_loadu_si256(reinterpret_cast<const __m256i*>(lane)), _mm256_set1_epi32(first));
        if (_mm256_testz_si256(offset, _mm256_set1_epi32(~15))) {  // each within [0, 15]
            const __m256i* window = reinterpret_cast<const __m256i*>(texels + size_t(first) * 4);
            const __m256i low = _mm256_permutevar8x32_epi32(_mm256_loadu_si256(window), offset);
            const __m256i high =
                _mm256_permutevar8x32_epi32(_mm256_loadu_si256(window + 1), offset);
            // Offsets of 8 and more take the second eight: their bit 3 moved to the sign.
            return _mm256_castps_si256(
                _mm256_blendv_ps(_mm256_castsi256_ps(low), _mm256_castsi256_ps(high),
                                 _mm256_castsi256_ps(_mm256_slli_epi32(offset, 28))));
        }
    }
    auto at = [&](int k) {
        int32_t value;
        std::memcpy(&value, texels + size_t(uint32_t(lane[k])) * 4, 4);
        return value;
    };
    return _mm256_setr_epi32(at(0), at(1), at(2), at(3), at(4), at(5), at(6), at(7));
}

// paintLane() eight pixels at a time, the last of them masked. The lane's indices run on to a
// multiple of 8 (laneIndicesWide() finds them eight steps at a time), all within the texture.
template <bool Level, BlendMode Blend, bool Tinted, bool Faded>
GB_AVX2 void paintLaneEights(const Painter<Blend, Tinted, Faded>& painter, uint8_t* dst,
                             const SpanTexture& tex, const int32_t* lane, int count) {
    const WidePainter<Blend, Tinted, Faded> wide(painter);
    const int32_t lastWindow = tex.width * tex.height - 16;
    int i = 0;
    for (; i + 8 <= count; i += 8, dst += 32, lane += 8) {
        const __m256i texels = eightTexels<Level>(tex.texels, lane, lastWindow);
        // The art drawn turned is rays, whose edges eight pixels cross so often that testing
        // each eight for clear or opaque texels mispredicts more than it saves.
        if (Level)
            wide.eight(dst, texels);
        else
            wide.blend(dst, texels);
    }
    if (i < count)
        wide.blendFirst(dst, eightTexels<Level>(tex.texels, lane, lastWindow), count - i);
}
#endif

template <typename P, bool Wide, bool Level>
void steppedRows(const Span* spans, int count, const SpanTexture& tex, const SpanPaint& paint) {
    const P painter(paint.tint);
    alignas(32) float u[kLanes] = {}, v[kLanes] = {};
    int longest = 0;
    for (int j = 0; j < count; ++j) {
        u[j] = spans[j].u;
        v[j] = spans[j].v;
        longest = std::max(longest, spans[j].count);
    }
    const float dux = spans[0].dux, dvx = spans[0].dvx;
    alignas(32) int32_t index[kStepsAtOnce * kLanes];
    for (int from = 0; from < longest; from += kStepsAtOnce) {
        const int steps = std::min(kStepsAtOnce, longest - from);
#ifdef GB_RASTER_AVX2
        if (Wide)
            laneIndicesWide<Level>(u, v, dux, dvx, tex, index, steps);
        else
#endif
            laneIndices<Level>(u, v, dux, dvx, tex, index, steps);
        for (int j = 0; j < count; ++j) {
            const int n = std::min(spans[j].count - from, steps);
            if (n <= 0) continue;
            uint8_t* dst = spans[j].dst + size_t(from) * 4;
#ifdef GB_RASTER_AVX2
            if (Wide) {
                paintLaneEights<Level>(painter, dst, tex, index + j * kStepsAtOnce, n);
                continue;
            }
#endif
            paintLane(painter, dst, tex.texels, index + j * kStepsAtOnce, n);
        }
    }
}

// A step of exactly one texel a pixel along a row: the rows whose additions stay exact walk
// the texture row (the span loop's walk), the others are stepped side by side.
template <typename P, bool Wide>
void unitRows(const Span* spans, int count, const SpanTexture& tex, const SpanPaint& paint) {
    const SpanFill walk = spanFillFor(tex, paint, 1.0f, 0.0f);
    Span stepped[kSpanRows];
    int steppedCount = 0;
    for (int j = 0; j < count; ++j) {
        if (unitStepsExact(spans[j].u, spans[j].count))
            walk(spans[j], tex, paint);
        else
            stepped[steppedCount++] = spans[j];
    }
    if (steppedCount > 0) steppedRows<P, Wide, true>(stepped, steppedCount, tex, paint);
}

template <BlendMode Blend, bool Tinted, bool Faded>
SpanRowsFill chooseRows(float dux, float dvx, SpanLanes lanes) {
    using P = Painter<Blend, Tinted, Faded>;
    const bool level = dvx == 0.0f, unit = dux == 1.0f && level;
#ifdef GB_RASTER_AVX2
    if (lanes == SpanLanes::Widest && processorHasAvx2())
        return unit    ? unitRows<P, true>
               : level ? steppedRows<P, true, true>
                       : steppedRows<P, true, false>;
#endif
    (void)lanes;
    return unit    ? unitRows<P, false>
           : level ? steppedRows<P, false, true>
                   : steppedRows<P, false, false>;
}

template <BlendMode Blend>
SpanRowsFill chooseRowsPaint(const Color4B& tint, float dux, float dvx, SpanLanes lanes) {
    const bool tinted = tint.r != 255 || tint.g != 255 || tint.b != 255;
    const bool faded = tint.a != 255;
    if (tinted)
        return faded ? chooseRows<Blend, true, true>(dux, dvx, lanes)
                     : chooseRows<Blend, true, false>(dux, dvx, lanes);
    return faded ? chooseRows<Blend, false, true>(dux, dvx, lanes)
                 : chooseRows<Blend, false, false>(dux, dvx, lanes);
}

}  // namespace

SpanRowsFill spanRowsFillFor(const SpanTexture& texture, const SpanPaint& paint, float dux,
                             float dvx, SpanLanes lanes) {
    if (!texture.texels || texture.width <= 0 || texture.height <= 0 || texture.width > 32767 ||
        texture.height > 32767)
        return nullptr;
    if (paint.blend == BlendMode::Additive)
        return chooseRowsPaint<BlendMode::Additive>(paint.tint, dux, dvx, lanes);
    return chooseRowsPaint<BlendMode::Normal>(paint.tint, dux, dvx, lanes);
}

}  // namespace gb
