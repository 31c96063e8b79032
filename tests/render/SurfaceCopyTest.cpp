// Frame pixels reach a window surface byte for byte as SDL_ConvertPixels would put them (but
// for the padding byte of XRGB), only inside the box copied, for the layouts copied by hand
// and one left to SDL; decoded surfaces become images as SDL's conversion to RGBA makes them.
#include <SDL.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#include <gtest/gtest.h>

#include "backends/sdl/SdlCodecs.h"
#include "backends/sdl/SurfaceCopy.h"

namespace {

// Both tests fill surfaces with seeded random bytes, run the project's own copy or conversion, and
// compare the memory with what SDL makes of the same input. The surface helper gives ownership to
// its caller, who checks for null and frees the result. Each test seeds the generator itself, so
// its data depends on the order of the lrand48 calls: one more call shifts every value after it.
SDL_Surface* randomSurface(int w, int h, uint32_t format) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, SDL_BITSPERPIXEL(format), format);
    if (!s) return nullptr;
    auto* bytes = static_cast<uint8_t*>(s->pixels);
    // Going by pitch rather than width also fills any padding at the row ends, so a stray write
    // there shows up in a whole-buffer compare.
    for (int i = 0; i < s->pitch * h; ++i) bytes[i] = uint8_t(lrand48());
    return s;
}

TEST(SurfaceCopy, EveryLayoutGetsTheBytesSdlWouldWriteAndOnlyInTheBox) {
    srand48(99);
    const uint32_t formats[] = {SDL_PIXELFORMAT_RGB888, SDL_PIXELFORMAT_ARGB8888,
                                SDL_PIXELFORMAT_ABGR8888, SDL_PIXELFORMAT_BGRA8888};
    for (uint32_t format : formats)
        for (int round = 0; round < 8; ++round) {
            const int w = 1 + int(lrand48() % 90), h = 1 + int(lrand48() % 40);
            gb::Image frame(w, h);
            for (uint8_t& b : frame.pixels) b = uint8_t(lrand48());
            const int x0 = int(lrand48() % w), y0 = int(lrand48() % h);
            // x1 and y1 are exclusive, and the box is never empty or outside the frame: with w =
            // 10 and x0 = 7 the remainder is 0 to 2, so x1 is 8 to 10.
            const gb::PixelBox box{x0, y0, x0 + 1 + int(lrand48() % (w - x0)),
                                   y0 + 1 + int(lrand48() % (h - y0))};
            SDL_Surface* ours = randomSurface(w, h, format);
            ASSERT_NE(ours, nullptr) << SDL_GetError();
            SDL_Surface* sdls = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format);
            ASSERT_EQ(sdls->pitch, ours->pitch);
            // Both surfaces must start from the same random background, or the bytes outside the
            // box would differ before anything is copied.
            std::memcpy(sdls->pixels, ours->pixels, size_t(ours->pitch) * h);
            gb::sdl::copyToSurface(frame, box, ours);
            const int bytes = sdls->format->BytesPerPixel;
            // The pointers start at the box's corner while the pitches stay those of the full
            // rows, which makes SDL step over the pixels beside the box.
            SDL_ConvertPixels(
                box.x1 - box.x0, box.y1 - box.y0, SDL_PIXELFORMAT_RGBA32, frame.at(box.x0, box.y0),
                w * 4, format,
                static_cast<uint8_t*>(sdls->pixels) + box.y0 * sdls->pitch + box.x0 * bytes,
                sdls->pitch);
            // XRGB's padding byte inside the box is the copy's to fill (SDL leaves it).
            if (format == SDL_PIXELFORMAT_RGB888)
                for (int y = box.y0; y < box.y1; ++y)
                    for (int x = box.x0; x < box.x1; ++x) {
                        // On a little-endian machine the unused top byte of a 0x00RRGGBB pixel is
                        // at offset 3. Outside the box it is not evened out, so the copy must
                        // leave it alone there.
                        const size_t at = size_t(y) * ours->pitch + size_t(x) * 4 + 3;
                        static_cast<uint8_t*>(ours->pixels)[at] =
                            static_cast<uint8_t*>(sdls->pixels)[at];
                    }
            EXPECT_EQ(0, std::memcmp(ours->pixels, sdls->pixels, size_t(ours->pitch) * h))
                << SDL_GetPixelFormatName(format) << " round " << round;
            SDL_FreeSurface(ours);
            SDL_FreeSurface(sdls);
        }
}

TEST(SurfaceCopy, DecodedSurfacesBecomeTheImagesSdlConversionGives) {
    srand48(5);
    struct Case {
        uint32_t format;
        bool colourKey;
    };
    const Case cases[] = {{SDL_PIXELFORMAT_RGBA32, false},
                          {SDL_PIXELFORMAT_RGBA32, true},
                          {SDL_PIXELFORMAT_ARGB8888, false},
                          {SDL_PIXELFORMAT_RGB24, false}};
    for (const Case& c : cases) {
        SDL_Surface* decoded = randomSurface(13, 7, c.format);  // rows padded for RGB24
        ASSERT_NE(decoded, nullptr) << SDL_GetError();
        if (c.colourKey) {
            const uint8_t* first = static_cast<uint8_t*>(decoded->pixels);
            uint32_t key;
            // Taking the key from the first pixel guarantees at least one match. The keyed case
            // has four bytes per pixel, so this reads exactly one.
            std::memcpy(&key, first, 4);
            SDL_SetColorKey(decoded, SDL_TRUE, key);
        }
        SDL_Surface* want = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0);
        ASSERT_NE(want, nullptr);
        gb::Image image;
        ASSERT_TRUE(gb::sdl::imageFromSurface(decoded, image));
        ASSERT_EQ(image.width, 13);
        ASSERT_EQ(image.height, 7);
        // Rows are compared one at a time, 13 * 4 = 52 bytes each, because the SDL surface steps
        // by its own pitch.
        for (int y = 0; y < 7; ++y)
            EXPECT_EQ(0, std::memcmp(image.at(0, y),
                                     static_cast<uint8_t*>(want->pixels) + y * want->pitch, 13 * 4))
                << SDL_GetPixelFormatName(c.format) << (c.colourKey ? " keyed" : "") << " row "
                << y;
        SDL_FreeSurface(want);
        SDL_FreeSurface(decoded);
    }
}

}  // namespace
