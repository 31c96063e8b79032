/*
 * Turns PNG or JPEG bytes held in memory into an RGBA Image, and writes such an Image out as a PNG
 * file. Decoding goes from cheap checks to costly work: byte count, header, dimensions, then the
 * pixels. A refusal returns false with the reason in `error`, and `out` is not touched until the
 * pixels have been decoded.
 */
#include "backends/stb/StbImageCodec.h"

#include <climits>
#include <cstring>

#include "engine/render/ImageHeader.h"

// Only the two formats the assets use, and every function local to this file: no symbol
// clashes with another copy of stb in the process.
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO
#define STBI_MAX_DIMENSIONS 4096
#include <stb_image.h>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb_image_write.h>

namespace gb {
namespace stb {

static_assert(STBI_MAX_DIMENSIONS == kMaxTextureSide, "stb refuses what textures refuse");

bool StbImageCodec::decode(const std::vector<unsigned char>& bytes, Image& out,
                           std::string& error) {
    // stb takes the length as an int, so a larger size must be refused before the casts below.
    if (bytes.empty() || bytes.size() > size_t(INT_MAX)) {
        error = bytes.empty() ? "no bytes" : "the file is too large";
        return false;
    }
    int width = 0, height = 0, channels = 0;
    if (!stbi_info_from_memory(bytes.data(), int(bytes.size()), &width, &height, &channels)) {
        error = std::string("not a PNG or JPEG image: ") + stbi_failure_reason();
        return false;
    }
    if (width <= 0 || height <= 0 || uint32_t(width) > kMaxTextureSide ||
        uint32_t(height) > kMaxTextureSide) {
        error = "the image is " + std::to_string(width) + "x" + std::to_string(height) +
                " pixels, more than " + std::to_string(kMaxTextureSide) + " on a side";
        return false;
    }
    // The final 4 asks for RGBA whatever the file holds; `channels` still receives the file's own
    // count.
    unsigned char* pixels =
        stbi_load_from_memory(bytes.data(), int(bytes.size()), &width, &height, &channels, 4);
    if (!pixels) {
        error = std::string("cannot decode the image: ") + stbi_failure_reason();
        return false;
    }
    out = Image(width, height);
    // The copy length comes from `out`, so Image must hold exactly width * height * 4 bytes, the
    // size of stb's buffer.
    std::memcpy(out.pixels.data(), pixels, out.pixels.size());
    stbi_image_free(pixels);
    return true;
}

bool StbImageCodec::writePng(const Image& image, const std::string& path, std::string& error) {
    // Widened to size_t before multiplying, so the product cannot overflow int. A 10x10 image must
    // hold 400 bytes.
    if (image.empty() || image.pixels.size() != size_t(image.width) * size_t(image.height) * 4) {
        error = "no pixels to write";
        return false;
    }
    // The last argument is the row stride: rows are packed, with no padding.
    if (!stbi_write_png(path.c_str(), image.width, image.height, 4, image.pixels.data(),
                        image.width * 4)) {
        error = "cannot write the file";
        return false;
    }
    return true;
}

}  // namespace stb
}  // namespace gb
