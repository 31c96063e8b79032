#pragma once
// Turns image file bytes into pixels and pixels into PNG files. The engine has no codec
// of its own; a platform backend installs one at start-up (backends/sdl/SdlCodecs.h).
// decode() may be called from a worker thread.
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Image.h"

namespace gb {

class ImageCodec {
  public:
    virtual ~ImageCodec() = default;
    virtual bool decode(const std::vector<unsigned char>& bytes, Image& out,
                        std::string& error) = 0;
    virtual bool writePng(const Image& image, const std::string& path, std::string& error) = 0;

    // Shared so that a decode running on a worker keeps the codec alive.
    static void install(std::shared_ptr<ImageCodec> codec);
    static std::shared_ptr<ImageCodec> installed();
};

// Draws a line of text as white pixels whose alpha is the glyph coverage, so that the
// node colour tints it. Installed by a backend like the image codec.
class TextRasterizer {
  public:
    virtual ~TextRasterizer() = default;
    virtual bool rasterize(const std::string& utf8, const std::string& fontName, float pixelSize,
                           Image& out, std::string& error) = 0;

    static void install(std::shared_ptr<TextRasterizer> rasterizer);
    static std::shared_ptr<TextRasterizer> installed();
};

}  // namespace gb
