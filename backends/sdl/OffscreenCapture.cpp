/*
 * Headless frames are merely counted; pixels are made on demand, when the screenshot handler
 * visits the running scene once more with a software renderer that is kept between captures.
 */
#include "backends/sdl/OffscreenCapture.h"

#include "backends/sdl/SdlCodecs.h"
#include "engine/director/Director.h"
#include "engine/platform/Screenshot.h"
#include "engine/render/CountingRenderer.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/scene/Scene.h"

namespace gb {
namespace sdl {
namespace {

SoftwareRenderer& offscreen() {
    static SoftwareRenderer renderer;
    return renderer;
}

}  // namespace

bool captureRunningScene(const std::string& file) {
    Director* director = Director::getInstance();
    const int w = int(director->getFrameSize().width);
    const int h = int(director->getFrameSize().height);
    SoftwareRenderer& target = offscreen();
    // Between frames nothing changes, so drawing the scene again gives the last frame.
    target.beginFrame(w, h, Color4F(0, 0, 0, 1));
    // With no running scene the frame holds just the opaque black clear, and it is written as a
    // PNG all the same.
    if (Scene* scene = director->getRunningScene())
        scene->visit(&target, director->getDesignToFrameTransform());
    target.endFrame();
    return target.writePng(file);
}

void installHeadlessDrawing() {
    installCodecs();
    // Static because the director gets a bare pointer, which must stay valid after this function
    // returns.
    static CountingRenderer counting;
    Director::getInstance()->setRenderer(&counting);
    BatchRenderer::installDumpSection();
    Screenshot::setHandler(captureRunningScene);
}

}  // namespace sdl
}  // namespace gb
