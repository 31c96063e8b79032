#include "backends/sdl/SdlRenderer.h"

#include "backends/sdl/SdlCodecs.h"
#include "engine/base/Log.h"
#include "engine/render/ImageCodec.h"

namespace gb {
namespace sdl {

std::unique_ptr<SdlRenderer> SdlRenderer::createOffscreen(int width, int height) {
    installCodecs();
    std::unique_ptr<SdlRenderer> r(new SdlRenderer());
    if (!r->resizeOffscreen(width, height)) return nullptr;
    return r;
}

std::unique_ptr<SdlRenderer> SdlRenderer::createForRenderer(SDL_Renderer* renderer) {
    if (!renderer) return nullptr;
    installCodecs();
    std::unique_ptr<SdlRenderer> r(new SdlRenderer());
    r->m_renderer = renderer;
    r->m_device = std::make_unique<SdlDevice>(renderer);
    return r;
}

bool SdlRenderer::resizeOffscreen(int width, int height) {
    if (m_renderer && !m_ownsRenderer) return false;
    if (width <= 0 || height <= 0 || width > 16384 || height > 16384) {
        gb::log("SdlRenderer: offscreen size %dx%d refused", width, height);
        return false;
    }
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!renderer) {
        gb::log("SdlRenderer: offscreen target %dx%d: %s", width, height, SDL_GetError());
        if (surface) SDL_FreeSurface(surface);
        return false;
    }
    m_device.reset();  // textures of the old renderer go first
    if (m_ownsRenderer && m_renderer) SDL_DestroyRenderer(m_renderer);
    if (m_surface) SDL_FreeSurface(m_surface);
    m_surface = surface;
    m_renderer = renderer;
    m_ownsRenderer = true;
    m_device = std::make_unique<SdlDevice>(renderer);
    return true;
}

SdlRenderer::~SdlRenderer() {
    m_device.reset();
    if (m_ownsRenderer && m_renderer) SDL_DestroyRenderer(m_renderer);
    if (m_surface) SDL_FreeSurface(m_surface);
}

void SdlRenderer::startTarget(int width, int height, const Color4F& clear) {
    if (m_surface && (m_surface->w != width || m_surface->h != height) && width > 0 && height > 0)
        resizeOffscreen(width, height);
    int w = width, h = height;
    SDL_GetRendererOutputSize(m_renderer, &w, &h);
    auto to8 = [](float v) { return uint8_t(v <= 0 ? 0 : v >= 1 ? 255 : v * 255.0f + 0.5f); };
    m_device->clear(h, to8(clear.r), to8(clear.g), to8(clear.b), to8(clear.a));
}

void SdlRenderer::finishTarget() {
    if (!m_capturePath.empty()) {
        m_captureOk = writePng(m_capturePath);
        m_capturePath.clear();
    }
    if (!m_surface && m_present) SDL_RenderPresent(m_renderer);
}

void SdlRenderer::submit(const Texture2D* texture, BlendMode blend,
                         const std::vector<QuadVertex>& vertices, const std::vector<int>& indices) {
    m_device->submit(texture, blend, vertices, indices);
}

void SdlRenderer::setClip(const PixelBox* clip) {
    // Both count rows from the top, in output pixels.
    if (!clip) {
        SDL_RenderSetClipRect(m_renderer, nullptr);
        return;
    }
    const SDL_Rect rect{clip->x0, clip->y0, clip->x1 - clip->x0, clip->y1 - clip->y0};
    SDL_RenderSetClipRect(m_renderer, &rect);
}

bool SdlRenderer::readPixels(Image& out) {
    return m_device->readPixels(out);
}

bool SdlRenderer::writePng(const std::string& path) {
    Image image;
    if (!readPixels(image)) {
        gb::log("SdlRenderer: cannot read the frame back: %s", SDL_GetError());
        return false;
    }
    std::string error;
    std::shared_ptr<ImageCodec> codec = ImageCodec::installed();
    if (!codec || !codec->writePng(image, path, error)) {
        gb::log("SdlRenderer: cannot write \"%s\": %s", path.c_str(),
                codec ? error.c_str() : "no image codec");
        return false;
    }
    return true;
}

}  // namespace sdl
}  // namespace gb
