#pragma once
// PNG and JPEG decoded row by row straight into an Image's buffer, so that a large image is
// held once while it decodes (SDL_image's surface and a copy of it held it twice). Only the
// kinds whose pixels are known to equal SDL_image's are taken: 8-bit RGBA and RGB PNGs
// without colour-space chunks, and colour or grey JPEGs. Others are left to the caller.
// Thread-safe: each call has its own decoder state.
#include <string>
#include <vector>

#include "engine/render/Image.h"

namespace gb {
namespace sdl {

enum class RowDecode {
    Decoded,
    Failed,     // `error` says why; `out` is empty
    NotHandled  // a kind these decoders leave to another; nothing was decoded
};

RowDecode decodePngRows(const std::vector<unsigned char>& bytes, Image& out, std::string& error);
RowDecode decodeJpegRows(const std::vector<unsigned char>& bytes, Image& out, std::string& error);

}  // namespace sdl
}  // namespace gb
