#pragma once
// The SDL2 renderer: the engine's batched quads through SDL_RenderGeometry, into a window or,
// for headless runs, into an ARGB8888 surface with SDL's software renderer. A window without
// a real graphics device is drawn by our software rasteriser straight into its surface.
// Windows skip frames that would draw what they already show.
#include <memory>
#include <string>
#include <vector>

#include <SDL.h>

#include "backends/sdl/SdlDevice.h"
#include "backends/sdl/WindowDrawing.h"
#include "engine/render/BatchRenderer.h"
#include "engine/render/SoftwareRaster.h"

namespace gb {
namespace sdl {

class SdlRenderer : public BatchRenderer {
  public:
    // An offscreen target of the given pixel size; nullptr (and a log line) on failure.
    static std::unique_ptr<SdlRenderer> createOffscreen(int width, int height);
    // Draws into an existing SDL renderer; does not own it.
    static std::unique_ptr<SdlRenderer> createForRenderer(SDL_Renderer* renderer);
    // Draws into a window (not owned), as `drawing` says where the accelerated renderer turns
    // out to be a software GL after all (unless `evenOnSoftwareGl`), into its surface; nullptr
    // (and a log line) when neither works.
    static std::unique_ptr<SdlRenderer> createForWindow(SDL_Window* window, WindowDrawing drawing,
                                                        bool evenOnSoftwareGl = false);
    ~SdlRenderer() override;

    // Pixels of the target.
    bool outputSize(int& width, int& height) const;
    // The drawing chosen for a window (offscreen and borrowed renderers: Accelerated).
    WindowDrawing drawing() const {
        return m_window ? WindowDrawing::SoftwareSurface : WindowDrawing::Accelerated;
    }
    // The last frame drawn, as RGBA pixels of the target size.
    bool readPixels(Image& out);
    bool writePng(const std::string& path);
    // Windows: pixels are only readable before presenting, so a screenshot is taken at the
    // end of the next frame. Offscreen targets can use writePng() at any time.
    void captureAtEndOfFrame(const std::string& path) {
        m_capturePath = path;
        redrawNextFrame();
    }
    bool lastCaptureSucceeded() const { return m_captureOk; }
    // Windows: frames drawn while off are not shown (catch-up frames after a stall).
    void setPresentEnabled(bool present) { m_present = present; }
    // Offscreen targets only: a new size for the next frame.
    bool resizeOffscreen(int width, int height);
    SDL_Renderer* sdlRenderer() const { return m_renderer; }
    // A window drawn by our rasteriser into its surface is "software"; SDL's renderer "sdl".
    std::string name() const override { return m_raster ? "software" : "sdl"; }

  protected:
    void startTarget(int width, int height, const Color4F& clear) override;
    void submit(const Texture2D* texture, BlendMode blend, const std::vector<QuadVertex>& vertices,
                const std::vector<int>& indices) override;
    void finishTarget() override;
    void setClip(const PixelBox* clip) override;
    bool frameWanted() const override { return m_present || !m_capturePath.empty(); }
    bool startTargetPart(int width, int height, const Color4F& clear,
                         const PixelBox& part) override;
    void finishParts() override;
    bool drawsAlike(const Texture2D* texture, BlendMode blend, const PixelBox* clip,
                    const QuadVertex* now, const QuadVertex* was) override {
        return m_raster && m_raster->drawsAlike(texture, blend, clip, now, was);
    }

  private:
    SdlRenderer() = default;
    bool openWindowSurface(SDL_Window* window);
    void showOnWindowSurface(const PixelBox& part);
    void updateWindow();

    SDL_Surface* m_surface = nullptr;    // offscreen only, owned
    SDL_Renderer* m_renderer = nullptr;  // owned when offscreen or made for a window
    bool m_ownsRenderer = false;
    std::unique_ptr<SdlDevice> m_device;
    SDL_Window* m_window = nullptr;  // drawing into its surface; not owned
    std::unique_ptr<SoftwareRaster> m_raster;
    bool m_surfaceFailed = false;
    PixelBox m_part;  // of the frame being drawn into the window surface
    // Boxes copied to the window surface and not yet shown: each update of the window waits
    // for the X server, so the parts of a frame are shown together.
    std::vector<SDL_Rect> m_unshown;
    bool m_inParts = false;
    std::string m_capturePath;
    bool m_captureOk = false;
    bool m_present = true;
};

}  // namespace sdl
}  // namespace gb
