// Frame pixels reach a window surface byte for byte as SDL_ConvertPixels would put them,
// only inside the box copied, for the layouts copied by hand and one left to SDL.
#include <SDL.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#include <gtest/gtest.h>

#include "backends/sdl/SurfaceCopy.h"

namespace {

SDL_Surface* randomSurface(int w, int h, uint32_t format) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format);
    if (!s) return nullptr;
    auto* bytes = static_cast<uint8_t*>(s->pixels);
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
            const gb::PixelBox box{x0, y0, x0 + 1 + int(lrand48() % (w - x0)),
                                   y0 + 1 + int(lrand48() % (h - y0))};
            SDL_Surface* ours = randomSurface(w, h, format);
            ASSERT_NE(ours, nullptr) << SDL_GetError();
            SDL_Surface* sdls = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format);
            ASSERT_EQ(sdls->pitch, ours->pitch);
            std::memcpy(sdls->pixels, ours->pixels, size_t(ours->pitch) * h);
            gb::sdl::copyToSurface(frame, box, ours);
            const int bytes = sdls->format->BytesPerPixel;
            SDL_ConvertPixels(
                box.x1 - box.x0, box.y1 - box.y0, SDL_PIXELFORMAT_RGBA32, frame.at(box.x0, box.y0),
                w * 4, format,
                static_cast<uint8_t*>(sdls->pixels) + box.y0 * sdls->pitch + box.x0 * bytes,
                sdls->pitch);
            EXPECT_EQ(0, std::memcmp(ours->pixels, sdls->pixels, size_t(ours->pitch) * h))
                << SDL_GetPixelFormatName(format) << " round " << round;
            SDL_FreeSurface(ours);
            SDL_FreeSurface(sdls);
        }
}

}  // namespace
