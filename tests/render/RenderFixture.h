/*
 * Gives a test its own folder of assets and the helpers to fill it. Constructing a TempAssets
 * creates the folder, resets the shared FileUtils and adds the folder as a root, so files written
 * through path() can then be loaded by bare name. Destroying it deletes the folder and resets
 * FileUtils again, so anything that still has to load from it must finish first.
 */
#pragma once
// Tiny images, fonts and sheets written to a fresh folder, so drawing tests need none of
// the generated assets.
#include <SDL.h>
#include <SDL_image.h>

#include <sys/stat.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "backends/sdl/SdlCodecs.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Image.h"

namespace gbtest {

struct Rgba {
    uint8_t r, g, b, a;
};

// Writes a PNG of w x h whose pixel colour comes from fill(x, y).
template <typename Fill>
void writePng(const std::string& path, int w, int h, Fill fill) {
    gb::Image image(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            Rgba c = fill(x, y);
            uint8_t* p = image.at(x, y);
            p[0] = c.r;
            p[1] = c.g;
            p[2] = c.b;
            p[3] = c.a;
        }
    SDL_Surface* view = gb::sdl::surfaceViewOf(image);
    // The ASSERT macros return from this function alone, so after a failure here the calling test
    // carries on.
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(IMG_SavePNG(view, path.c_str()), 0) << IMG_GetError();
    SDL_FreeSurface(view);
}

inline void writeText(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

class TempAssets {
  public:
    TempAssets() {
        char pattern[] = "/tmp/gb-render-XXXXXX";
        // mkdtemp fills in the X's in place, so the pattern has to be a writable array and not a
        // string literal.
        dir = mkdtemp(pattern);
        gb::FileUtils::instance().reset();
        gb::FileUtils::instance().addRoot(dir);
        gb::sdl::installCodecs();
    }
    ~TempAssets() {
        std::string cmd = "rm -rf '" + dir + "'";
        if (std::system(cmd.c_str()) != 0) std::perror("rm");
        gb::FileUtils::instance().reset();
    }
    std::string path(const std::string& name) const { return dir + "/" + name; }

    std::string dir;
};

inline bool logContains(const std::vector<std::string>& lines, const std::string& needle) {
    for (const std::string& l : lines)
        if (l.find(needle) != std::string::npos) return true;
    return false;
}

}  // namespace gbtest
