#pragma once
// Frame pixels (RGBA bytes) into an SDL surface of another layout. The window surfaces of
// X servers are XRGB or ARGB words, a reorder of the same bytes that is done here in a
// loop the compiler widens; other layouts go through SDL_ConvertPixels.
#include <SDL.h>

#include "engine/render/Image.h"
#include "engine/render/RenderTypes.h"

namespace gb {
namespace sdl {

// `box` of `frame` to the same place in `surface` (already locked when it must be), which
// holds at least that box. The padding byte of an XRGB surface takes the frame's alpha (SDL's
// own conversion leaves it as it was); the colours are those SDL_ConvertPixels gives.
void copyToSurface(const Image& frame, const PixelBox& box, SDL_Surface* surface);

}  // namespace sdl
}  // namespace gb
