// example_png_check FILE.png [MIN_SHARE]
// Exit 0 when the picture decodes and at least MIN_SHARE (default 0.01) of its pixels
// differ from its most common colour, so a frame of plain clear colour fails.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unordered_map>

#include <SDL.h>
#include <SDL_image.h>

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: %s FILE.png [MIN_SHARE]\n", argv[0]);
        return 2;
    }
    const double minShare = argc == 3 ? std::atof(argv[2]) : 0.01;
    SDL_Surface* loaded = IMG_Load(argv[1]);
    if (!loaded) {
        std::fprintf(stderr, "%s: cannot read: %s\n", argv[1], IMG_GetError());
        return 1;
    }
    // Converting to four bytes a pixel lets the count below treat each pixel as one 32-bit key,
    // whatever the file's format.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    // Ruling out empty sizes also keeps the division by total from dividing by zero.
    if (!rgba || rgba->w <= 0 || rgba->h <= 0) {
        std::fprintf(stderr, "%s: no pixels\n", argv[1]);
        if (rgba) SDL_FreeSurface(rgba);
        return 1;
    }
    std::unordered_map<Uint32, long> counts;
    for (int y = 0; y < rgba->h; ++y) {
        // Rows are stepped by pitch, in bytes, because a surface may pad them beyond 4 * w.
        const Uint8* row = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x) {
            Uint32 pixel;
            // Copying avoids an unaligned or aliased read; the value serves only as a key, so byte
            // order does not matter.
            std::memcpy(&pixel, row + 4 * x, 4);
            ++counts[pixel];
        }
    }
    long commonest = 0;
    for (const auto& entry : counts)
        if (entry.second > commonest) commonest = entry.second;
    const long total = long(rgba->w) * rgba->h;
    // In a 100 x 100 picture with 9900 pixels of one colour this is 100 / 10000 = 0.01, just
    // enough for the default.
    const double share = double(total - commonest) / double(total);
    std::printf("%s: %dx%d, %zu colours, %.1f%% apart from the commonest\n", argv[1], rgba->w,
                rgba->h, counts.size(), share * 100);
    SDL_FreeSurface(rgba);
    return share >= minShare ? 0 : 1;
}
