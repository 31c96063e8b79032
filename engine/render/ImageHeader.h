#pragma once
// Reads the pixel size an image file declares, without decoding it, so that an image too
// large for a texture is refused before its pixels take memory. Knows PNG and JPEG, the
// formats of our assets.
#include <cstdint>
#include <string>
#include <vector>

namespace gb {

// Textures larger than this on a side are refused: more than the renderers of the phones
// we run on accept, and far beyond what a 480-point-wide screen can show.
constexpr uint32_t kMaxTextureSide = 4096;

// False when the bytes are not a PNG or JPEG header this can read.
bool readImageSize(const std::vector<unsigned char>& bytes, uint32_t& width, uint32_t& height);

// False, with the reason, for a PNG whose chunks do not fit in its bytes: the
// decoder would spend minutes skipping a chunk that claims megabytes the file
// does not have. True for anything that is not a PNG.
bool pngChunksFit(const std::vector<unsigned char>& bytes, std::string& error);

}  // namespace gb
