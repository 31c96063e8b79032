#include "backends/sdl/SurfaceCopy.h"

#include <cstdint>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace gb {
namespace sdl {
namespace {

enum class Reorder { Same, RedBlue, Other };

Reorder reorderFor(uint32_t format) {
    if (SDL_BYTEORDER != SDL_LIL_ENDIAN) return Reorder::Other;
    switch (format) {
        case SDL_PIXELFORMAT_ABGR8888:
            return Reorder::Same;  // RGBA bytes in memory
        case SDL_PIXELFORMAT_ARGB8888:
        // The top byte is padding: it takes the frame's alpha, which costs no read of what the
        // surface held (the copy to an X server's window surface is a good part of a frame
        // redrawn in small boxes).
        case SDL_PIXELFORMAT_RGB888:
            return Reorder::RedBlue;
        default:
            return Reorder::Other;
    }
}

// RGBA bytes, read as a little-endian word, to ARGB: red and blue change places.
inline uint32_t reorderWord(uint32_t v) {
    return (v & 0xFF00FF00u) | ((v & 0xFFu) << 16) | ((v >> 16) & 0xFFu);
}

void reorderRow(const uint8_t* from, uint8_t* to, int count) {
    int i = 0;
#ifdef __SSE2__
    const __m128i redBlue = _mm_set1_epi32(0x00FF00FF),
                  greenAlpha = _mm_set1_epi32(int32_t(0xFF00FF00u));
    for (; i + 4 <= count; i += 4) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + 4 * i));
        const __m128i rb = _mm_and_si128(v, redBlue);
        const __m128i out =
            _mm_or_si128(_mm_and_si128(v, greenAlpha),
                         _mm_or_si128(_mm_slli_epi32(rb, 16), _mm_srli_epi32(rb, 16)));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to + 4 * i), out);
    }
#endif
    for (; i < count; ++i) {
        uint32_t v;
        std::memcpy(&v, from + 4 * i, 4);
        v = reorderWord(v);
        std::memcpy(to + 4 * i, &v, 4);
    }
}

}  // namespace

void copyToSurface(const Image& frame, const PixelBox& box, SDL_Surface* surface) {
    const int w = box.x1 - box.x0, h = box.y1 - box.y0;
    if (w <= 0 || h <= 0) return;
    const uint32_t format = surface->format->format;
    uint8_t* const to = static_cast<uint8_t*>(surface->pixels) + size_t(box.y0) * surface->pitch +
                        size_t(box.x0) * surface->format->BytesPerPixel;
    const Reorder reorder = reorderFor(format);
    if (reorder == Reorder::Other) {
        SDL_ConvertPixels(w, h, SDL_PIXELFORMAT_RGBA32, frame.at(box.x0, box.y0), frame.width * 4,
                          format, to, surface->pitch);
        return;
    }
    for (int y = 0; y < h; ++y) {
        const uint8_t* row = frame.at(box.x0, box.y0 + y);
        uint8_t* out = to + size_t(y) * surface->pitch;
        if (reorder == Reorder::Same)
            std::memcpy(out, row, size_t(w) * 4);
        else
            reorderRow(row, out, w);
    }
}

}  // namespace sdl
}  // namespace gb
