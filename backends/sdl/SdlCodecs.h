#pragma once
// The SDL_image codec (PNG, JPEG) and the SDL_ttf text rasterizer, installed into the
// engine. Call once on the main thread before loading images or making text labels.
#include <SDL.h>

#include "engine/render/Image.h"

namespace gb {
namespace sdl {

void installCodecs();

// Copies a surface of any format into RGBA pixels; false when SDL cannot convert it.
bool imageFromSurface(SDL_Surface* surface, Image& out);
// A surface viewing the image's pixels (no copy); free it before the image goes away.
SDL_Surface* surfaceViewOf(const Image& image);

}  // namespace sdl
}  // namespace gb
