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
// holds at least that box. Bytes that are padding in the surface's layout are left as they
// were, as SDL_ConvertPixels leaves them.
void copyToSurface(const Image& frame, const PixelBox& box, SDL_Surface* surface);

}  // namespace sdl
}  // namespace gb
