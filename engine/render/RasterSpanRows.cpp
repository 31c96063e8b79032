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
// Steps whose indices are found before the rows are painted: 4 KB of indices, kept in the
// nearest cache.
constexpr int kStepsAtOnce = 128;

// Texel indices of `steps` pixels of every lane, lane j's pixel k at index[k * kLanes + j]:
// texelWithin() of u and v, as the span loops take them. u and v hold each lane's position and
// are left at the pixel after the last. Width and height are at most 32767.
void laneIndices(float* u, float* v, float dux, float dvx, const SpanTexture& tex, int32_t* index,
                 int steps) {
#ifdef GB_RASTER_SSE2
    const __m128 du = _mm_set1_ps(dux), dv = _mm_set1_ps(dvx);
    const __m128 lastX = _mm_set1_ps(float(tex.width - 1));
    const __m128 lastY = _mm_set1_ps(float(tex.height - 1));
    const __m128 zero = _mm_setzero_ps();
    // tx in the low half of each lane, ty in the high one: one multiply-add gives tx + ty * width.
    const __m128i pair = _mm_set1_epi32(1 | (tex.width << 16));
    // max(at, 0) is at > 0 ? at : 0, so NaN gives 0, as texelWithin() does.
    auto indices = [&](__m128 uu, __m128 vv) {
        const __m128i tx = _mm_cvttps_epi32(_mm_min_ps(_mm_max_ps(uu, zero), lastX));
        const __m128i ty = _mm_cvttps_epi32(_mm_min_ps(_mm_max_ps(vv, zero), lastY));
        return _mm_madd_epi16(_mm_or_si128(tx, _mm_slli_epi32(ty, 16)), pair);
    };
    __m128 u0 = _mm_loadu_ps(u), u1 = _mm_loadu_ps(u + 4);
    __m128 v0 = _mm_loadu_ps(v), v1 = _mm_loadu_ps(v + 4);
    for (int k = 0; k < steps; ++k, index += kLanes) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(index), indices(u0, v0));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(index + 4), indices(u1, v1));
        u0 = _mm_add_ps(u0, du);
        u1 = _mm_add_ps(u1, du);
        v0 = _mm_add_ps(v0, dv);
        v1 = _mm_add_ps(v1, dv);
    }
    _mm_storeu_ps(u, u0);
    _mm_storeu_ps(u + 4, u1);
    _mm_storeu_ps(v, v0);
    _mm_storeu_ps(v + 4, v1);
#else
    const float lastX = float(tex.width - 1), lastY = float(tex.height - 1);
    for (int k = 0; k < steps; ++k, index += kLanes)
        for (int j = 0; j < kLanes; ++j) {
            index[j] = texelClamped(u[j], lastX) + texelClamped(v[j], lastY) * tex.width;
            u[j] += dux;
            v[j] += dvx;
        }
#endif
}

// `count` pixels from dst rightwards, pixel k painted with the texel at lane[k * kLanes].
template <typename P>
inline void paintLane(const P& painter, uint8_t* dst, const uint8_t* texels, const int32_t* lane,
                      int count) {
    auto texel = [&] {
        const uint8_t* t = texels + size_t(uint32_t(*lane)) * 4;
        lane += kLanes;
        return t;
    };
    paintEach(painter, dst, count, texel);
}

#ifdef GB_RASTER_AVX2
GB_AVX2 void laneIndicesWide(float* u, float* v, float dux, float dvx, const SpanTexture& tex,
                             int32_t* index, int steps) {
    const __m256 du = _mm256_set1_ps(dux), dv = _mm256_set1_ps(dvx);
    const __m256 lastX = _mm256_set1_ps(float(tex.width - 1));
    const __m256 lastY = _mm256_set1_ps(float(tex.height - 1));
    const __m256 zero = _mm256_setzero_ps();
    const __m256i pair = _mm256_set1_epi32(1 | (tex.width << 16));
    __m256 uu = _mm256_loadu_ps(u), vv = _mm256_loadu_ps(v);
    for (int k = 0; k < steps; ++k, index += kLanes) {
        const __m256i tx = _mm256_cvttps_epi32(_mm256_min_ps(_mm256_max_ps(uu, zero), lastX));
        const __m256i ty = _mm256_cvttps_epi32(_mm256_min_ps(_mm256_max_ps(vv, zero), lastY));
        _mm256_storeu_si256(
            reinterpret_cast<__m256i*>(index),
            _mm256_madd_epi16(_mm256_or_si256(tx, _mm256_slli_epi32(ty, 16)), pair));
        uu = _mm256_add_ps(uu, du);
        vv = _mm256_add_ps(vv, dv);
    }
    _mm256_storeu_ps(u, uu);
    _mm256_storeu_ps(v, vv);
}

// paintLane() eight pixels at a time; returns how many it painted (a multiple of 8).
template <BlendMode Blend, bool Tinted, bool Faded>
GB_AVX2 int paintLaneEights(const Painter<Blend, Tinted, Faded>& painter, uint8_t* dst,
                            const uint8_t* texels, const int32_t* lane, int count) {
    const WidePainter<Blend, Tinted, Faded> wide(painter);
    auto at = [&](int k) {
        int32_t value;
        std::memcpy(&value, texels + size_t(uint32_t(lane[k * kLanes])) * 4, 4);
        return value;
    };
    int i = 0;
    for (; i + 8 <= count; i += 8, dst += 32, lane += 8 * kLanes)
        wide.eight(dst, _mm256_setr_epi32(at(0), at(1), at(2), at(3), at(4), at(5), at(6), at(7)));
    return i;
}
#endif

template <typename P, bool Wide>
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
            laneIndicesWide(u, v, dux, dvx, tex, index, steps);
        else
#endif
            laneIndices(u, v, dux, dvx, tex, index, steps);
        for (int j = 0; j < count; ++j) {
            const int n = std::min(spans[j].count - from, steps);
            if (n <= 0) continue;
            uint8_t* dst = spans[j].dst + size_t(from) * 4;
            int done = 0;
#ifdef GB_RASTER_AVX2
            if (Wide) done = paintLaneEights(painter, dst, tex.texels, index + j, n);
#endif
            paintLane(painter, dst + size_t(done) * 4, tex.texels, index + j + done * kLanes,
                      n - done);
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
    if (steppedCount > 0) steppedRows<P, Wide>(stepped, steppedCount, tex, paint);
}

template <BlendMode Blend, bool Tinted, bool Faded>
SpanRowsFill chooseRows(float dux, float dvx, SpanLanes lanes) {
    using P = Painter<Blend, Tinted, Faded>;
    const bool unit = dux == 1.0f && dvx == 0.0f;
#ifdef GB_RASTER_AVX2
    if (lanes == SpanLanes::Widest && processorHasAvx2())
        return unit ? unitRows<P, true> : steppedRows<P, true>;
#endif
    (void)lanes;
    return unit ? unitRows<P, false> : steppedRows<P, false>;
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
