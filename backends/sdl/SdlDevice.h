#pragma once
// The drawing half of an SDL_Renderer: uploads textures on first use, sends triangle
// runs through SDL_RenderGeometry and reads the frame back.
#include <unordered_set>
#include <vector>

#include <SDL.h>

#include "engine/render/Image.h"
#include "engine/render/Renderer.h"

namespace gb {
namespace sdl {

class SdlDevice {
  public:
    // Does not own the SDL_Renderer; releases every texture it made in the destructor.
    explicit SdlDevice(SDL_Renderer* renderer);
    ~SdlDevice();
    SdlDevice(const SdlDevice&) = delete;
    SdlDevice& operator=(const SdlDevice&) = delete;

    // Starts a frame on a target `height` pixels high (frame y points up, SDL's down).
    void clear(int height, uint8_t r, uint8_t g, uint8_t b, uint8_t a);
    void submit(const Texture2D* texture, BlendMode blend, const std::vector<QuadVertex>& vertices,
                const std::vector<int>& indices);
    // The current target as RGBA pixels.
    bool readPixels(Image& out);
    SDL_Renderer* renderer() const { return m_renderer; }

  private:
    SDL_Texture* textureFor(const Texture2D* texture);

    SDL_Renderer* m_renderer;
    int m_height = 0;
    std::unordered_set<const Texture2D*> m_uploaded;
    std::vector<SDL_Vertex> m_scratch;
};

}  // namespace sdl
}  // namespace gb
