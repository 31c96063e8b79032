#pragma once
// Images decoded inside the library, with no platform codec: PNG and JPEG by the single-file
// decoders of stb_image (taken at build time from Debian's libstb-dev, the same source the
// phone's build compiles), PNG written by stb_image_write. The phone's host entry installs it;
// the desktop keeps SDL_image. Thread-safe: the texture loader decodes on a worker.
#include "engine/render/ImageCodec.h"

namespace gb {
namespace stb {

class StbImageCodec : public ImageCodec {
  public:
    // PNG or JPEG bytes into RGBA; anything else, or an image larger than a texture may be,
    // is refused with the reason.
    bool decode(const std::vector<unsigned char>& bytes, Image& out, std::string& error) override;
    bool writePng(const Image& image, const std::string& path, std::string& error) override;
};

}  // namespace stb
}  // namespace gb
