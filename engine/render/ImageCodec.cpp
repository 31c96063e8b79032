#include "engine/render/ImageCodec.h"

#include <mutex>

namespace gb {
namespace {
std::mutex g_mutex;
std::shared_ptr<ImageCodec> g_codec;
std::shared_ptr<TextRasterizer> g_rasterizer;
}  // namespace

void ImageCodec::install(std::shared_ptr<ImageCodec> codec) {
    std::lock_guard<std::mutex> lock(g_mutex);
    g_codec = std::move(codec);
}

std::shared_ptr<ImageCodec> ImageCodec::installed() {
    std::lock_guard<std::mutex> lock(g_mutex);
    return g_codec;
}

void TextRasterizer::install(std::shared_ptr<TextRasterizer> rasterizer) {
    std::lock_guard<std::mutex> lock(g_mutex);
    g_rasterizer = std::move(rasterizer);
}

std::shared_ptr<TextRasterizer> TextRasterizer::installed() {
    std::lock_guard<std::mutex> lock(g_mutex);
    return g_rasterizer;
}

}  // namespace gb
