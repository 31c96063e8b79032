/*
 * Draws headless runs with a real renderer and lets screenshots read its pixels. Installing builds
 * the chosen renderer at the director's frame size, stores it with a matching read function in one
 * process-wide slot, and only then gives it to the director and registers the screenshot handler.
 * A screenshot visits the running scene again with that renderer, reads the frame through the slot
 * and writes it as a PNG. Removal undoes this in reverse, with the GL context freed last.
 */
#include "backends/HeadlessRenderer.h"

#include <functional>
#include <memory>

#include "backends/DrawingContext.h"
#include "backends/gles/EglHeadless.h"
#include "backends/gles/GlesRenderer.h"
#include "backends/sdl/SdlCodecs.h"
#include "backends/sdl/SdlRenderer.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/platform/Screenshot.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/scene/Scene.h"

namespace gb {
namespace {

// Owns what is installed. egl is set for the GLES renderer alone, and read holds a raw pointer
// into renderer, so it must be cleared before the renderer goes.
struct Headless {
    std::unique_ptr<gles::EglHeadless> egl;
    std::unique_ptr<BatchRenderer> renderer;
    std::function<bool(Image&)> read;  // the frame just drawn
};

Headless& headless() {
    // Never destroyed at exit, so no GL call runs during static destruction;
    // removeHeadlessRenderer() is what frees the contents.
    static Headless* slot = new Headless;
    return *slot;
}

bool captureScene(const std::string& file) {
    Headless& h = headless();
    if (!h.renderer) return false;
    Director* director = Director::getInstance();
    const int width = int(director->getFrameSize().width);
    const int height = int(director->getFrameSize().height);
    // Between frames nothing changes, so drawing the scene again gives the last frame.
    h.renderer->beginFrame(width, height, Color4F(0, 0, 0, 1));
    // With no running scene the frame is just the opaque black clear, and it is still written.
    if (Scene* scene = director->getRunningScene())
        scene->visit(h.renderer.get(), director->getDesignToFrameTransform());
    h.renderer->endFrame();
    Image frame;
    std::string error;
    std::shared_ptr<ImageCodec> codec = ImageCodec::installed();
    if (!h.read(frame)) {
        gb::log("screenshot: the %s renderer's frame cannot be read", h.renderer->name().c_str());
        return false;
    }
    if (!codec || !codec->writePng(frame, file, error)) {
        gb::log("screenshot: cannot write \"%s\": %s", file.c_str(),
                codec ? error.c_str() : "no image codec");
        return false;
    }
    return true;
}

bool makeGles(Headless& h, int width, int height, std::string& error) {
    h.egl = gles::EglHeadless::open(width, height, error);
    if (!h.egl) return false;
    std::unique_ptr<gles::GlesRenderer> gles = gles::GlesRenderer::create();
    // The renderer needs a current context, so EGL is opened first and is dropped again here to
    // leave the slot empty on failure.
    if (!gles) {
        error = "the OpenGL ES 2 shaders do not build here";
        h.egl.reset();
        return false;
    }
    // Moving the unique_ptrs does not move the objects, so these raw pointers hold until
    // removeHeadlessRenderer() drops the callbacks.
    gles::EglHeadless* egl = h.egl.get();
    gles->setResizeTarget([egl](int w, int h) { egl->resize(w, h); });
    gles::GlesRenderer* raw = gles.get();
    h.read = [raw](Image& out) { return raw->readPixels(out); };
    h.renderer = std::move(gles);
    DrawingContext::setRecreate([egl] { return egl->recreateContext(); });
    return true;
}

}  // namespace

bool installHeadlessRenderer(RendererChoice choice, std::string& error) {
    // The old renderer goes before the new one is tried, so a failure below leaves none installed.
    removeHeadlessRenderer();
    sdl::installCodecs();
    Director* director = Director::getInstance();
    const int width = int(director->getFrameSize().width);
    const int height = int(director->getFrameSize().height);
    Headless& h = headless();
    switch (choice) {
        case RendererChoice::Gles:
            if (!makeGles(h, width, height, error)) return false;
            break;
        case RendererChoice::Software: {
            auto software = std::make_unique<SoftwareRenderer>();
            SoftwareRenderer* raw = software.get();
            // Copies the rasteriser's frame; an empty one counts as unreadable.
            h.read = [raw](Image& out) {
                out = raw->frame();
                return !out.empty();
            };
            h.renderer = std::move(software);
            break;
        }
        case RendererChoice::Sdl: {
            std::unique_ptr<sdl::SdlRenderer> offscreen =
                sdl::SdlRenderer::createOffscreen(width, height);
            if (!offscreen) {
                error = "SDL cannot make an offscreen target";
                return false;
            }
            sdl::SdlRenderer* raw = offscreen.get();
            h.read = [raw](Image& out) { return raw->readPixels(out); };
            h.renderer = std::move(offscreen);
            break;
        }
        case RendererChoice::Default:
            error = "no renderer chosen";
            return false;
    }
    director->setRenderer(h.renderer.get());
    BatchRenderer::installDumpSection();
    Screenshot::setHandler(captureScene);
    return true;
}

void removeHeadlessRenderer() {
    Headless& h = headless();
    if (!h.renderer) return;
    Director* director = Director::getInstance();
    // The director may have been given another renderer since; that one is left in place.
    if (director->getRenderer() == h.renderer.get()) director->setRenderer(nullptr);
    Screenshot::setHandler(nullptr);
    DrawingContext::setRecreate(nullptr);
    h.read = nullptr;
    // The GLES renderer deletes its textures, buffers and programs as it dies, which needs the
    // context still current, so egl goes after it.
    h.renderer.reset();
    h.egl.reset();
}

}  // namespace gb
