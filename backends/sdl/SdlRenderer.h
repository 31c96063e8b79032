#pragma once
// The SDL2 renderer: the engine's batched quads through SDL_RenderGeometry, either into a
// window or, for headless runs, into an ARGB8888 surface with SDL's software renderer.
#include <memory>
#include <string>

#include <SDL.h>

#include "backends/sdl/SdlDevice.h"
#include "engine/render/BatchRenderer.h"

namespace gb {
namespace sdl {

class SdlRenderer : public BatchRenderer {
  public:
    // An offscreen target of the given pixel size; nullptr (and a log line) on failure.
    static std::unique_ptr<SdlRenderer> createOffscreen(int width, int height);
    // Draws into an existing SDL renderer (a window's); does not own it.
    static std::unique_ptr<SdlRenderer> createForRenderer(SDL_Renderer* renderer);
    ~SdlRenderer() override;

    // The last frame drawn, as RGBA pixels of the target size.
    bool readPixels(Image& out);
    bool writePng(const std::string& path);
    // Windows: pixels are only readable before presenting, so a screenshot is taken at the
    // end of the next frame. Offscreen targets can use writePng() at any time.
    void captureAtEndOfFrame(const std::string& path) { m_capturePath = path; }
    bool lastCaptureSucceeded() const { return m_captureOk; }
    // Windows: frames drawn while off are not shown (catch-up frames after a stall).
    void setPresentEnabled(bool present) { m_present = present; }
    // Offscreen targets only: a new size for the next frame.
    bool resizeOffscreen(int width, int height);
    SDL_Renderer* sdlRenderer() const { return m_renderer; }

  protected:
    void startTarget(int width, int height, const Color4F& clear) override;
    void submit(const Texture2D* texture, BlendMode blend, const std::vector<QuadVertex>& vertices,
                const std::vector<int>& indices) override;
    void finishTarget() override;
    void setClip(const PixelBox* clip) override;

  private:
    SdlRenderer() = default;

    SDL_Surface* m_surface = nullptr;    // offscreen only, owned
    SDL_Renderer* m_renderer = nullptr;  // owned when offscreen
    bool m_ownsRenderer = false;
    std::unique_ptr<SdlDevice> m_device;
    std::string m_capturePath;
    bool m_captureOk = false;
    bool m_present = true;
};

}  // namespace sdl
}  // namespace gb
