#pragma once
// What the span loops share: the blends of one texel onto one frame pixel, four at a time with
// SSE2 and eight with AVX2 where the processor has it, all giving the bytes of the general loop
// (fillSpanReference()). Only the span loops include it.
#include <algorithm>
#include <cstdint>
#include <cstring>

#include "engine/render/Renderer.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#define GB_RASTER_SSE2 1
#if defined(__GNUC__) && defined(__x86_64__)
#include <immintrin.h>
#endif
#endif

namespace gb {
namespace spans {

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
    // n / 255 in each 16-bit lane: (n * 0x8081) >> 23 is n / 255 for every n below 2^16.
    static inline __m128i div255(__m128i n) {
        return _mm_srli_epi16(_mm_mulhi_epu16(n, _mm_set1_epi16(short(0x8081))), 7);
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

#if defined(GB_RASTER_SSE2) && defined(__GNUC__) && defined(__x86_64__)
#define GB_RASTER_AVX2 1
#define GB_AVX2 __attribute__((target("avx2")))
// Painter's arithmetic on four pixels in 16-bit lanes, as Painter::blendTwo() does on two;
// only called where the processor has AVX2.
GB_AVX2 inline __m256i div255Wide(__m256i n) {
    return _mm256_srli_epi16(_mm256_mulhi_epu16(n, _mm256_set1_epi16(short(0x8081))), 7);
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

// Painter::four() eight pixels at a time; only called where the processor has AVX2.
template <BlendMode Blend, bool Tinted, bool Faded>
struct WidePainter {
    __m256i scale;  // 16-bit lanes: four pixels of (r, g, b, a) multipliers

    GB_AVX2 explicit WidePainter(const Painter<Blend, Tinted, Faded>& painter) {
        const short r = short(painter.tintR), g = short(painter.tintG), b = short(painter.tintB),
                    a = short(painter.tintA);
        scale = _mm256_setr_epi16(r, g, b, a, r, g, b, a, r, g, b, a, r, g, b, a);
    }

    // Eight texels (RGBA bytes) onto the eight frame pixels at dst.
    GB_AVX2 inline void eight(uint8_t* dst, __m256i texels) const {
        const __m256i zero = _mm256_setzero_si256();
        const uint32_t alphaBits = 0x88888888u;
        if ((uint32_t(_mm256_movemask_epi8(_mm256_cmpeq_epi8(texels, zero))) & alphaBits) ==
            alphaBits)
            return;  // all transparent: nothing changes
        if (Painter<Blend, Tinted, Faded>::copiesOpaque &&
            (uint32_t(_mm256_movemask_epi8(_mm256_cmpeq_epi8(texels, _mm256_set1_epi8(-1)))) &
             alphaBits) == alphaBits) {
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst), texels);
            return;
        }
        blend(dst, texels);
    }

    // eight() without its tests: a clear texel leaves its pixel as it is, an opaque one (of
    // untinted normal paint) puts itself there, so the blend gives the same bytes.
    GB_AVX2 inline void blend(uint8_t* dst, __m256i texels) const {
        const __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(dst));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst), over(d, texels));
    }

    // blend() of the first `count` (below 8) pixels only: the others are neither read nor
    // written.
    GB_AVX2 inline void blendFirst(uint8_t* dst, __m256i texels, int count) const {
        const __m256i mask =
            _mm256_cmpgt_epi32(_mm256_set1_epi32(count), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
        int* const at = reinterpret_cast<int*>(dst);
        _mm256_maskstore_epi32(at, mask, over(_mm256_maskload_epi32(at, mask), texels));
    }

    // The eight frame pixels `d` with the texels painted on them.
    GB_AVX2 inline __m256i over(__m256i d, __m256i texels) const {
        const __m256i zero = _mm256_setzero_si256();
        const __m256i low = blendFourWide<Blend, Tinted, Faded>(
            _mm256_unpacklo_epi8(texels, zero), _mm256_unpacklo_epi8(d, zero), scale);
        const __m256i high = blendFourWide<Blend, Tinted, Faded>(
            _mm256_unpackhi_epi8(texels, zero), _mm256_unpackhi_epi8(d, zero), scale);
        const __m256i out = _mm256_packus_epi16(low, high);
        return Blend == BlendMode::Additive ? _mm256_adds_epu8(d, out) : out;
    }
};

// `count` consecutive texels from src onto as many frame pixels from dst, eight at a time.
// Returns how many pixels it painted (a multiple of 8).
template <BlendMode Blend, bool Tinted, bool Faded>
GB_AVX2 int paintEights(const Painter<Blend, Tinted, Faded>& painter, uint8_t* dst,
                        const uint8_t* src, int count) {
    const WidePainter<Blend, Tinted, Faded> wide(painter);
    int i = 0;
    for (; i + 8 <= count; i += 8, dst += 32, src += 32)
        wide.eight(dst, _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src)));
    return i;
}

inline bool processorHasAvx2() {
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}
#endif

}  // namespace spans
}  // namespace gb
