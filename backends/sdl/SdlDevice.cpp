#include "backends/sdl/SdlDevice.h"

#include "backends/sdl/SdlCodecs.h"
#include "engine/base/Log.h"
#include "engine/render/Texture2D.h"

namespace gb {
namespace sdl {

SdlDevice::SdlDevice(SDL_Renderer* renderer) : m_renderer(renderer) {}

SdlDevice::~SdlDevice() {
    // The SDL textures die with their renderer; drop them first so that no texture
    // object is left holding a dangling handle.
    auto uploaded = m_uploaded;
    // The release callback set in textureFor() erases from m_uploaded, so the loop runs over a
    // copy; erasing from the set being walked would invalidate its iterator.
    for (const Texture2D* texture : uploaded) texture->releaseBackendHandle();
}

void SdlDevice::clear(int height, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    m_height = height;
    SDL_SetRenderDrawColor(m_renderer, r, g, b, a);
    SDL_RenderClear(m_renderer);
}

SDL_Texture* SdlDevice::textureFor(const Texture2D* texture) {
    if (!texture) return nullptr;
    if (void* handle = texture->getBackendHandle(this)) return static_cast<SDL_Texture*>(handle);
    const Image& image = texture->getImage();
    // ARGB8888 is what the software target and most window renderers use natively;
    // matching it spares a per-pixel format conversion in every draw.
    SDL_Texture* made = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_ARGB8888,
                                          SDL_TEXTUREACCESS_STATIC, image.width, image.height);
    if (!made) {
        gb::log("SdlDevice: cannot make a %dx%d texture for \"%s\": %s", image.width, image.height,
                texture->getName().c_str(), SDL_GetError());
        return nullptr;
    }
    std::vector<uint8_t> native(image.pixels.size());
    SDL_ConvertPixels(image.width, image.height, SDL_PIXELFORMAT_RGBA32, image.pixels.data(),
                      image.width * 4, SDL_PIXELFORMAT_ARGB8888, native.data(), image.width * 4);
    SDL_UpdateTexture(made, nullptr, native.data(), image.width * 4);
    m_uploaded.insert(texture);
    texture->setBackendHandle(this, made, [this, texture](void* handle) {
        SDL_DestroyTexture(static_cast<SDL_Texture*>(handle));
        m_uploaded.erase(texture);
    });
    // The device copy draws from now on: pixels that can be made again go (a lost device or
    // a software drawing of the texture makes them again from their source).
    texture->releasePixels();
    return made;
}

void SdlDevice::submit(const Texture2D* texture, BlendMode blend,
                       const std::vector<QuadVertex>& vertices, const std::vector<int>& indices) {
    SDL_Texture* sdlTexture = textureFor(texture);
    // A null texture is a valid untextured draw, but a texture that could not be uploaded drops
    // the batch, which would otherwise appear as plain coloured shapes.
    if (texture && !sdlTexture) return;
    // SDL_RenderGeometry blends by the texture's mode when there is a texture and by the
    // renderer's draw mode when there is none. It is set for each batch because one texture can be
    // used with both modes.
    SDL_BlendMode mode = blend == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
    if (sdlTexture)
        SDL_SetTextureBlendMode(sdlTexture, mode);
    else
        SDL_SetRenderDrawBlendMode(m_renderer, mode);
    m_scratch.resize(vertices.size());
    for (size_t i = 0; i < vertices.size(); ++i) {
        const QuadVertex& v = vertices[i];
        // Flips y: on a target 720 pixels high, frame y 700 becomes SDL y 20.
        m_scratch[i].position = {v.position.x, float(m_height) - v.position.y};
        m_scratch[i].color = {v.color.r, v.color.g, v.color.b, v.color.a};
        m_scratch[i].tex_coord = {v.texCoord.x, v.texCoord.y};
    }
    if (SDL_RenderGeometry(m_renderer, sdlTexture, m_scratch.data(), int(m_scratch.size()),
                           indices.data(), int(indices.size())) != 0) {
        gb::log("SdlDevice: SDL_RenderGeometry: %s", SDL_GetError());
    }
}

bool SdlDevice::readPixels(Image& out) {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(m_renderer, &w, &h) != 0 || w <= 0 || h <= 0) return false;
    out = Image(w, h);
    return SDL_RenderReadPixels(m_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, out.pixels.data(),
                                w * 4) == 0;
}

}  // namespace sdl
}  // namespace gb
