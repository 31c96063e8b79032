#pragma once
// The image codec (PNG, JPEG: decoded row by row, or by SDL_image) and the SDL_ttf text rasterizer,
// installed into the engine. Call once on the main thread before loading images or making text
// labels.
#include <SDL.h>

#include <string>
#include <vector>

#include "engine/render/Image.h"

namespace gb {
namespace sdl {

void installCodecs();

// What the installed codec falls back to for kinds it does not decode row by row: SDL_image's
// decoder, through a surface copied into `out`.
bool decodeWithSdlImage(const std::vector<unsigned char>& bytes, Image& out, std::string& error);

// Copies a surface of any format into RGBA pixels; false when SDL cannot convert it.
bool imageFromSurface(SDL_Surface* surface, Image& out);
// A surface viewing the image's pixels (no copy); free it before the image goes away.
SDL_Surface* surfaceViewOf(const Image& image);

}  // namespace sdl
}  // namespace gb
