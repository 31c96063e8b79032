#include "engine/render/RasterSpans.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#define GB_RASTER_SSE2 1
#if defined(__GNUC__) && defined(__x86_64__)
#include <immintrin.h>
#endif
#endif

namespace gb {
namespace {

inline unsigned mul255(unsigned a, unsigned b) {
    return (a * b + 127) / 255;
}

// The texel index under v (truncated), kept within [0, last].
inline int texelWithin(float v, int last) {
    if (!(v > 0)) return 0;
    if (!(v < float(last))) return last;
    return int(v);
}

// texelWithin() without branches: the comparisons become the processor's min and max, NaN
// going to 0 as above, so the loops do not stall on a mispredicted edge.
inline int texelClamped(float v, float last) {
    const float low = v > 0.0f ? v : 0.0f;
    return int(low < last ? low : last);
}

#ifdef GB_RASTER_SSE2
// In registers: four small stores read back as one would stall on store forwarding.
inline __m128i fourTexels(const uint8_t* a, const uint8_t* b, const uint8_t* c, const uint8_t* d) {
    auto one = [](const uint8_t* t) {
        int32_t value;
        std::memcpy(&value, t, 4);
        return _mm_cvtsi32_si128(value);
    };
    return _mm_unpacklo_epi64(_mm_unpacklo_epi32(one(a), one(b)),
                              _mm_unpacklo_epi32(one(c), one(d)));
}

inline __m128i loadFour(const uint8_t* texels) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(texels));
}

// Whether all four texels of `four` are opaque.
inline bool opaqueFour(__m128i four) {
    return (_mm_movemask_epi8(_mm_cmpeq_epi8(four, _mm_set1_epi8(-1))) & 0x8888) == 0x8888;
}

// How many of the first `count` texels, in whole fours, are opaque one after the other.
inline int opaqueRun(const uint8_t* texels, int count) {
    int run = 0;
    for (; run + 16 <= count; run += 16) {
        const uint8_t* t = texels + size_t(run) * 4;
        const __m128i all = _mm_and_si128(_mm_and_si128(loadFour(t), loadFour(t + 16)),
                                          _mm_and_si128(loadFour(t + 32), loadFour(t + 48)));
        if (!opaqueFour(all)) break;
    }
    for (; run + 4 <= count && opaqueFour(loadFour(texels + size_t(run) * 4)); run += 4) {
    }
    return run;
}
#endif

// The blends of fillSpanReference() in a form without branches that gives the same bytes: a
// transparent source leaves (d * 255 + 127) / 255 = d, an opaque one gives
// (s * 255 + 127) / 255 = s, and the alpha sa + (d * keep + 127) / 255 equals
// (255 * sa + d * keep + 127) / 255, the colours' formula with a source of 255.
//
// One texel onto one frame pixel. Tinted: the tint's colour is not white; Faded: its alpha is
// not opaque. A white or opaque tint multiplies by 255, which changes nothing.
template <BlendMode Blend, bool Tinted, bool Faded>
struct Painter {
    // An opaque texel lands as it stands.
    static constexpr bool copiesOpaque = Blend == BlendMode::Normal && !Tinted && !Faded;

    unsigned tintR, tintG, tintB, tintA;
#ifdef GB_RASTER_SSE2
    __m128i scale;  // 16-bit lanes: two pixels of (r, g, b, a) multipliers
#endif

    explicit Painter(const Color4B& tint)
        : tintR(Tinted ? tint.r : 255),
          tintG(Tinted ? tint.g : 255),
          tintB(Tinted ? tint.b : 255),
          tintA(Faded ? tint.a : 255) {
#ifdef GB_RASTER_SSE2
        scale = _mm_setr_epi16(short(tintR), short(tintG), short(tintB), short(tintA), short(tintR),
                               short(tintG), short(tintB), short(tintA));
#endif
    }

    inline void operator()(uint8_t* dst, const uint8_t* t) const {
        const unsigned sr = Tinted ? mul255(t[0], tintR) : t[0];
        const unsigned sg = Tinted ? mul255(t[1], tintG) : t[1];
        const unsigned sb = Tinted ? mul255(t[2], tintB) : t[2];
        const unsigned sa = Faded ? mul255(t[3], tintA) : t[3];
        if (Blend == BlendMode::Additive) {
            dst[0] = uint8_t(std::min(255u, dst[0] + mul255(sr, sa)));
            dst[1] = uint8_t(std::min(255u, dst[1] + mul255(sg, sa)));
            dst[2] = uint8_t(std::min(255u, dst[2] + mul255(sb, sa)));
        } else {
            const unsigned keep = 255 - sa;
            dst[0] = uint8_t((sr * sa + dst[0] * keep + 127) / 255);
            dst[1] = uint8_t((sg * sa + dst[1] * keep + 127) / 255);
            dst[2] = uint8_t((sb * sa + dst[2] * keep + 127) / 255);
            dst[3] = uint8_t((255 * sa + dst[3] * keep + 127) / 255);
        }
    }

#ifdef GB_RASTER_SSE2
    // n / 255 in each 16-bit lane, exact for 0 <= n <= 255 * 255 + 127.
    static inline __m128i div255(__m128i n) {
        const __m128i one = _mm_set1_epi16(1);
        return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(n, one), _mm_srli_epi16(n, 8)), 8);
    }

    // Two pixels in 16-bit lanes: texels `s` onto frame pixels `d`. Additive gives what
    // is added to `d`.
    inline __m128i blendTwo(__m128i s, __m128i d) const {
        const __m128i round = _mm_set1_epi16(127);
        const __m128i alphaLanes = _mm_setr_epi16(0, 0, 0, 255, 0, 0, 0, 255);
        if (Tinted || Faded) s = div255(_mm_add_epi16(_mm_mullo_epi16(s, scale), round));
        const __m128i sa = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s, 0xFF), 0xFF);
        if (Blend == BlendMode::Additive) {
            // The alpha lane adds (0 * sa + 127) / 255 = 0: the frame's alpha stays.
            const __m128i colour = _mm_andnot_si128(alphaLanes, s);
            return div255(_mm_add_epi16(_mm_mullo_epi16(colour, sa), round));
        }
        const __m128i source = _mm_or_si128(s, alphaLanes);  // alpha lanes 255
        const __m128i keep = _mm_sub_epi16(_mm_set1_epi16(255), sa);
        return div255(_mm_add_epi16(
            _mm_add_epi16(_mm_mullo_epi16(source, sa), _mm_mullo_epi16(d, keep)), round));
    }

    // Four texels (RGBA bytes) onto the four frame pixels at dst.
    inline void four(uint8_t* dst, __m128i texels) const {
        const __m128i zero = _mm_setzero_si128();
        if ((_mm_movemask_epi8(_mm_cmpeq_epi8(texels, zero)) & 0x8888) == 0x8888)
            return;  // all transparent: nothing changes
        if (copiesOpaque && opaqueFour(texels)) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(dst), texels);
            return;
        }
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst));
        const __m128i low = blendTwo(_mm_unpacklo_epi8(texels, zero), _mm_unpacklo_epi8(d, zero));
        const __m128i high = blendTwo(_mm_unpackhi_epi8(texels, zero), _mm_unpackhi_epi8(d, zero));
        const __m128i out = _mm_packus_epi16(low, high);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst),
                         Blend == BlendMode::Additive ? _mm_adds_epu8(d, out) : out);
    }
#endif
};

// `count` pixels from dst, each painted with the texel that the next call of texel() gives.
template <typename P, typename NextTexel>
inline void paintEach(const P& painter, uint8_t* dst, int count, NextTexel& texel) {
    int i = 0;
#ifdef GB_RASTER_SSE2
    for (; i + 4 <= count; i += 4, dst += 16) {
        const uint8_t* a = texel();
        const uint8_t* b = texel();
        const uint8_t* c = texel();
        painter.four(dst, fourTexels(a, b, c, texel()));
    }
#endif
    for (; i < count; ++i, dst += 4) painter(dst, texel());
}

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
        const __m128i rowStride = _mm_setr_epi16(1, short(tex.width), 0, 0, 0, 0, 0, 0);
        __m128 at = _mm_setr_ps(s.u, s.v, 0, 0);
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
    if (!unitStepsExact(s.u, s.count)) return steppedSpan<P>(s, tex, paint);
    const P painter(paint.tint);
    const int last = tex.width - 1;
    const uint8_t* const row =
        tex.texels + size_t(texelWithin(s.v, tex.height - 1)) * size_t(tex.width) * 4;
    const int first = int(std::floor(s.u));
    const int count = s.count;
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
            painter.four(dst, loadFour(src));
            i += 4, dst += 16, src += 16;
        }
    }
    for (; i + 4 <= middleEnd; i += 4, dst += 16, src += 16) painter.four(dst, loadFour(src));
#endif
    for (; i < middleEnd; ++i, dst += 4, src += 4) painter(dst, src);
    const uint8_t* const edge = row + size_t(last) * 4;
    for (; i < count; ++i, dst += 4) painter(dst, edge);
}

template <BlendMode Blend, bool Tinted, bool Faded>
SpanFill chooseWalk(float dux, float dvx) {
    using P = Painter<Blend, Tinted, Faded>;
    return dux == 1.0f && dvx == 0.0f ? walkSpan<P> : steppedSpan<P>;
}

template <BlendMode Blend>
SpanFill choosePaint(const Color4B& tint, float dux, float dvx) {
    const bool tinted = tint.r != 255 || tint.g != 255 || tint.b != 255;
    const bool faded = tint.a != 255;
    if (tinted)
        return faded ? chooseWalk<Blend, true, true>(dux, dvx)
                     : chooseWalk<Blend, true, false>(dux, dvx);
    return faded ? chooseWalk<Blend, false, true>(dux, dvx)
                 : chooseWalk<Blend, false, false>(dux, dvx);
}

#if defined(GB_RASTER_SSE2) && defined(__GNUC__) && defined(__x86_64__)
#define GB_RASTER_AVX2 1
#define GB_AVX2 __attribute__((target("avx2")))
// Painter's arithmetic on four pixels in 16-bit lanes, as Painter::blendTwo() does on two;
// only called where the processor has AVX2.
GB_AVX2 inline __m256i div255Wide(__m256i n) {
    const __m256i one = _mm256_set1_epi16(1);
    return _mm256_srli_epi16(_mm256_add_epi16(_mm256_add_epi16(n, one), _mm256_srli_epi16(n, 8)),
                             8);
}

template <BlendMode Blend, bool Tinted, bool Faded>
GB_AVX2 inline __m256i blendFourWide(__m256i s, __m256i d, __m256i scale) {
    const __m256i round = _mm256_set1_epi16(127);
    const __m256i alphaLanes =
        _mm256_setr_epi16(0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255);
    if (Tinted || Faded) s = div255Wide(_mm256_add_epi16(_mm256_mullo_epi16(s, scale), round));
    const __m256i sa = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(s, 0xFF), 0xFF);
    if (Blend == BlendMode::Additive) {
        const __m256i colour = _mm256_andnot_si256(alphaLanes, s);
        return div255Wide(_mm256_add_epi16(_mm256_mullo_epi16(colour, sa), round));
    }
    const __m256i source = _mm256_or_si256(s, alphaLanes);
    const __m256i keep = _mm256_sub_epi16(_mm256_set1_epi16(255), sa);
    return div255Wide(_mm256_add_epi16(
        _mm256_add_epi16(_mm256_mullo_epi16(source, sa), _mm256_mullo_epi16(d, keep)), round));
}

// Painter::four() eight pixels at a time. Returns how many pixels it painted (a multiple
// of 8).
template <BlendMode Blend, bool Tinted, bool Faded>
GB_AVX2 int paintEights(const Painter<Blend, Tinted, Faded>& painter, uint8_t* dst,
                        const uint8_t* src, int count) {
    const __m256i zero = _mm256_setzero_si256();
    const short r = short(painter.tintR), g = short(painter.tintG), b = short(painter.tintB),
                a = short(painter.tintA);
    const __m256i scale = _mm256_setr_epi16(r, g, b, a, r, g, b, a, r, g, b, a, r, g, b, a);
    const uint32_t alphaBits = 0x88888888u;
    int i = 0;
    for (; i + 8 <= count; i += 8, dst += 32, src += 32) {
        const __m256i texels = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src));
        if ((uint32_t(_mm256_movemask_epi8(_mm256_cmpeq_epi8(texels, zero))) & alphaBits) ==
            alphaBits)
            continue;  // all transparent: nothing changes
        if (Painter<Blend, Tinted, Faded>::copiesOpaque &&
            (uint32_t(_mm256_movemask_epi8(_mm256_cmpeq_epi8(texels, _mm256_set1_epi8(-1)))) &
             alphaBits) == alphaBits) {
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst), texels);
            continue;
        }
        const __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(dst));
        const __m256i low = blendFourWide<Blend, Tinted, Faded>(
            _mm256_unpacklo_epi8(texels, zero), _mm256_unpacklo_epi8(d, zero), scale);
        const __m256i high = blendFourWide<Blend, Tinted, Faded>(
            _mm256_unpackhi_epi8(texels, zero), _mm256_unpackhi_epi8(d, zero), scale);
        const __m256i out = _mm256_packus_epi16(low, high);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst),
                            Blend == BlendMode::Additive ? _mm256_adds_epu8(d, out) : out);
    }
    return i;
}

bool processorHasAvx2() {
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}
#endif

// `count` consecutive texels from src onto as many frame pixels from dst.
template <typename P, bool Wide>
inline void paintRun(const P& painter, uint8_t* dst, const uint8_t* src, int count) {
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
    const uint8_t* const row = tex.texels + size_t(w.row) * size_t(tex.width) * 4;
    const int first = w.first, count = w.count;
    const int leftEnd = std::clamp(-first, 0, count);
    const int middleEnd = std::clamp(last - first + 1, leftEnd, count);
    uint8_t* dst = w.dst;
    int i = 0;
    for (; i < leftEnd; ++i, dst += 4) painter(dst, row);
    if (i < middleEnd) {
        const TextureRuns::Run* run = tex.runs->runAt(w.row, first + i);
        while (i < middleEnd) {
            const int end = std::min(middleEnd, int(run->end) - first);
            const int n = end - i;
            const uint8_t* src = row + size_t(first + i) * 4;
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
    const bool copyOpaque = plainTint && tint.a == 255 && blend == BlendMode::Normal;
    const int tintR = tint.r, tintG = tint.g, tintB = tint.b, tintA = tint.a;
    const float dux = span.dux, dvx = span.dvx;
    float u = span.u, v = span.v;
    uint8_t* dst = span.dst;
    for (int col = 0; col < span.count; ++col, dst += 4, u += dux, v += dvx) {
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
            dst[0] = uint8_t(std::min(255, dst[0] + int(mul255(sr, sa))));
            dst[1] = uint8_t(std::min(255, dst[1] + int(mul255(sg, sa))));
            dst[2] = uint8_t(std::min(255, dst[2] + int(mul255(sb, sa))));
        } else if (sa == 255) {
            dst[0] = uint8_t(sr);
            dst[1] = uint8_t(sg);
            dst[2] = uint8_t(sb);
            dst[3] = 255;
        } else {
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
        if (paint.blend == BlendMode::Additive)
            return solidSpan<Painter<BlendMode::Additive, false, false>>;
        return solidSpan<Painter<BlendMode::Normal, false, false>>;
    }
    if (texture.width <= 0 || texture.height <= 0) return fillSpanReference;
    if (paint.blend == BlendMode::Additive)
        return choosePaint<BlendMode::Additive>(paint.tint, dux, dvx);
    return choosePaint<BlendMode::Normal>(paint.tint, dux, dvx);
}

RowWalkFill rowWalkFor(const SpanPaint& paint) {
    if (paint.blend == BlendMode::Additive) return chooseRowPaint<BlendMode::Additive>(paint.tint);
    return chooseRowPaint<BlendMode::Normal>(paint.tint);
}

}  // namespace gb
