/*
 * Draws the engine's batched quads to one of three targets: an SDL renderer (borrowed or made for
 * a window), an offscreen surface, or a window surface filled by the software raster. The create
 * function settles which, and from then on m_raster being set sends each drawing call to the
 * raster, otherwise to SDL. A frame runs from startTarget through setClip and submit to
 * finishTarget, which takes a pending capture before presenting. With the raster a frame may
 * instead be drawn in parts, each opened by startTargetPart and closed by finishTarget, until
 * finishParts shows them together.
 */
#include "backends/sdl/SdlRenderer.h"

#include <algorithm>

#include "backends/sdl/SdlCodecs.h"
#include "backends/sdl/SurfaceCopy.h"
#include "engine/base/Log.h"
#include "engine/render/ImageCodec.h"

namespace gb {
namespace sdl {

std::unique_ptr<SdlRenderer> SdlRenderer::createOffscreen(int width, int height) {
    // writePng takes its encoder from ImageCodec::installed(), so each create function installs
    // the codecs first.
    installCodecs();
    std::unique_ptr<SdlRenderer> r(new SdlRenderer());
    // A new object has neither window nor renderer, so it passes the guard in resizeOffscreen,
    // which makes the first surface, renderer and device.
    if (!r->resizeOffscreen(width, height)) return nullptr;
    return r;
}

std::unique_ptr<SdlRenderer> SdlRenderer::createForRenderer(SDL_Renderer* renderer) {
    if (!renderer) return nullptr;
    installCodecs();
    std::unique_ptr<SdlRenderer> r(new SdlRenderer());
    // m_ownsRenderer stays false, so the destructor leaves this renderer to the caller.
    r->m_renderer = renderer;
    r->m_device = std::make_unique<SdlDevice>(renderer);
    return r;
}

std::unique_ptr<SdlRenderer> SdlRenderer::createForWindow(SDL_Window* window, WindowDrawing drawing,
                                                          bool evenOnSoftwareGl) {
    if (!window) return nullptr;
    installCodecs();
    std::unique_ptr<SdlRenderer> r(new SdlRenderer());
    if (drawing == WindowDrawing::Accelerated) {
        SDL_Renderer* made =
            SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        const DisplayRenderer offered = describeRenderer(made);
        if (made &&
            (evenOnSoftwareGl || chooseWindowDrawing(offered) == WindowDrawing::Accelerated)) {
            SDL_RendererInfo info;
            SDL_GetRendererInfo(made, &info);
            gb::log("SdlRenderer: window drawn by %s%s%s%s", offered.renderer.c_str(),
                    offered.glRenderer.empty() ? "" : " on ", offered.glRenderer.c_str(),
                    (info.flags & SDL_RENDERER_PRESENTVSYNC) ? " with vsync" : "");
            r->m_renderer = made;
            r->m_ownsRenderer = true;
            r->m_device = std::make_unique<SdlDevice>(made);
            r->setSkipUnchangedFrames(true);
            return r;
        }
        if (made) {
            gb::log("SdlRenderer: \"%s\" is a software GL; drawing in software instead",
                    offered.glRenderer.c_str());
            // SDL does not allow a window surface and a renderer on the same window, so this one
            // has to go before openWindowSurface asks for the surface.
            SDL_DestroyRenderer(made);
        }
    }
    // Reached when software drawing was asked for, when no accelerated renderer could be made, and
    // when the one made was turned down above.
    if (!r->openWindowSurface(window)) return nullptr;
    gb::log("SdlRenderer: window drawn in software into its surface");
    return r;
}

bool SdlRenderer::openWindowSurface(SDL_Window* window) {
    // Otherwise SDL backs the surface with a GL texture, and with that the software GL this
    // path exists to avoid.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (!SDL_GetWindowSurface(window)) {
        gb::log("SdlRenderer: no surface for the window: %s", SDL_GetError());
        return false;
    }
    // Set only once the surface exists, and together with m_raster: outputSize and drawing() test
    // the window, the drawing calls test the raster.
    m_window = window;
    m_raster = std::make_unique<SoftwareRaster>();
    m_raster->setBandPixels(SoftwareRaster::kWindowBandPixels);
    setSkipUnchangedFrames(true);
    return true;
}

bool SdlRenderer::outputSize(int& width, int& height) const {
    // Zeroed first so that a query that fails, or a missing target, gives false rather than stale
    // sizes.
    width = height = 0;
    if (m_window)
        SDL_GetWindowSizeInPixels(m_window, &width, &height);
    else if (m_renderer)
        SDL_GetRendererOutputSize(m_renderer, &width, &height);
    return width > 0 && height > 0;
}

// Builds the new surface and renderer before touching the old ones, so a refused size or a failed
// allocation leaves the current target usable.
bool SdlRenderer::resizeOffscreen(int width, int height) {
    if (m_window || (m_renderer && !m_surface)) return false;  // not an offscreen target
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
    // The software renderer draws into m_surface, so it is destroyed before the surface is freed.
    if (m_ownsRenderer && m_renderer) SDL_DestroyRenderer(m_renderer);
    if (m_surface) SDL_FreeSurface(m_surface);
    m_surface = surface;
    m_renderer = renderer;
    m_ownsRenderer = true;
    m_device = std::make_unique<SdlDevice>(renderer);
    return true;
}

SdlRenderer::~SdlRenderer() {
    // Same order as in resizeOffscreen: textures, then their renderer, then the surface under it.
    // The window is not ours to destroy.
    m_device.reset();
    if (m_ownsRenderer && m_renderer) SDL_DestroyRenderer(m_renderer);
    if (m_surface) SDL_FreeSurface(m_surface);
}

void SdlRenderer::startTarget(int width, int height, const Color4F& clear) {
    if (m_raster) {
        m_inParts = false;
        m_raster->start(width, height, clear);
        // A full frame: finishTarget will copy all of it to the window. startTargetPart narrows
        // this to one box.
        m_part = PixelBox{0, 0, m_raster->frame().width, m_raster->frame().height};
        return;
    }
    if (m_surface && (m_surface->w != width || m_surface->h != height) && width > 0 && height > 0)
        resizeOffscreen(width, height);
    // The device flips y by this height, so the renderer's real output size is preferred; the
    // requested size stands if the query leaves it untouched.
    int w = width, h = height;
    SDL_GetRendererOutputSize(m_renderer, &w, &h);
    // Clamps to 0..1 and rounds to nearest: 0.5 gives 127.5 + 0.5 = 128, and anything from 1 up
    // gives 255.
    auto to8 = [](float v) { return uint8_t(v <= 0 ? 0 : v >= 1 ? 255 : v * 255.0f + 0.5f); };
    m_device->clear(h, to8(clear.r), to8(clear.g), to8(clear.b), to8(clear.a));
}

void SdlRenderer::finishTarget() {
    // Must come before both the capture and the copy to the window, which read the raster's frame.
    if (m_raster) m_raster->fill();
    if (!m_capturePath.empty()) {
        m_captureOk = writePng(m_capturePath);
        // One request gives one capture, whether or not the write succeeded.
        m_capturePath.clear();
    }
    if (!m_present) return;
    if (m_raster)
        showOnWindowSurface(m_part);
    else if (!m_surface)
        SDL_RenderPresent(m_renderer);
}

// Redraws only a box of the frame the raster still holds. It refuses without a raster or when the
// size has changed, since the pixels outside the box would then not belong to this frame.
bool SdlRenderer::startTargetPart(int width, int height, const Color4F& clear,
                                  const PixelBox& part) {
    if (!m_raster) return false;
    const Image& frame = m_raster->frame();
    if (frame.width != width || frame.height != height) return false;
    m_raster->startPart(part, clear);
    m_part = part;
    // Holds back the window update in showOnWindowSurface until finishParts.
    m_inParts = true;
    return true;
}

void SdlRenderer::finishParts() {
    m_inParts = false;
    updateWindow();
}

void SdlRenderer::updateWindow() {
    if (m_unshown.empty()) return;
    if (SDL_UpdateWindowSurfaceRects(m_window, m_unshown.data(), int(m_unshown.size())) != 0)
        redrawNextFrame();
    // Dropped even after a failure, because the redraw asked for above copies its boxes anew.
    m_unshown.clear();
}

void SdlRenderer::showOnWindowSurface(const PixelBox& part) {
    SDL_Surface* surface = SDL_GetWindowSurface(m_window);  // made again after a resize
    if (!surface) {
        if (!m_surfaceFailed)
            gb::log("SdlRenderer: the window surface is gone: %s", SDL_GetError());
        // Keeps the log to one line per run of failures; the next surface obtained resets it.
        m_surfaceFailed = true;
        redrawNextFrame();
        return;
    }
    m_surfaceFailed = false;
    const Image& frame = m_raster->frame();
    // Surface and frame can differ in size around a resize, and copyToSurface needs a box inside
    // both. A full 1024x768 frame on an 800x600 surface is cut to 800x600.
    const PixelBox box = part.intersect(
        PixelBox{0, 0, std::min(surface->w, frame.width), std::min(surface->h, frame.height)});
    if (box.empty()) return;
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return;
    copyToSurface(frame, box, surface);
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    // PixelBox holds corners with x1 and y1 exclusive, SDL_Rect a size: x0 = 10 and x1 = 50 give a
    // width of 40.
    m_unshown.push_back(SDL_Rect{box.x0, box.y0, box.x1 - box.x0, box.y1 - box.y0});
    if (!m_inParts) updateWindow();
}

void SdlRenderer::submit(const Texture2D* texture, BlendMode blend,
                         const std::vector<QuadVertex>& vertices, const std::vector<int>& indices) {
    if (m_raster)
        m_raster->add(texture, blend, vertices, indices);
    else
        m_device->submit(texture, blend, vertices, indices);
}

void SdlRenderer::setClip(const PixelBox* clip) {
    if (m_raster) {
        m_raster->setClip(clip);
        return;
    }
    // Both count rows from the top, in output pixels.
    if (!clip) {
        SDL_RenderSetClipRect(m_renderer, nullptr);
        return;
    }
    const SDL_Rect rect{clip->x0, clip->y0, clip->x1 - clip->x0, clip->y1 - clip->y0};
    SDL_RenderSetClipRect(m_renderer, &rect);
}

bool SdlRenderer::readPixels(Image& out) {
    if (m_raster) {
        // A copy, so the caller's image is unaffected by later frames.
        out = m_raster->frame();
        return !out.empty();
    }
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
