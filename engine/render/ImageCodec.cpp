#include "engine/render/ImageCodec.h"

#include <mutex>

namespace gb {
namespace {

struct InstalledCodecs {
    std::mutex mutex;
    std::shared_ptr<ImageCodec> codec;
    std::shared_ptr<TextRasterizer> rasterizer;
};

// Never destroyed: the texture loader's thread may still be decoding while the process
// exits, and must not find the codec torn down under it by the static destructors.
InstalledCodecs& codecs() {
    static InstalledCodecs* slot = new InstalledCodecs;
    return *slot;
}

}  // namespace

void ImageCodec::install(std::shared_ptr<ImageCodec> codec) {
    std::lock_guard<std::mutex> lock(codecs().mutex);
    codecs().codec = std::move(codec);
}

std::shared_ptr<ImageCodec> ImageCodec::installed() {
    std::lock_guard<std::mutex> lock(codecs().mutex);
    return codecs().codec;
}

void TextRasterizer::install(std::shared_ptr<TextRasterizer> rasterizer) {
    std::lock_guard<std::mutex> lock(codecs().mutex);
    codecs().rasterizer = std::move(rasterizer);
}

std::shared_ptr<TextRasterizer> TextRasterizer::installed() {
    std::lock_guard<std::mutex> lock(codecs().mutex);
    return codecs().rasterizer;
}

}  // namespace gb
