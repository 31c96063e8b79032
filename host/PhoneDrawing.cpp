#include "PhoneDrawing.h"

#include <memory>

#include "HostEntry.h"
#include "backends/gles/GlesRenderer.h"
#include "backends/stb/StbImageCodec.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/render/CountingRenderer.h"
#include "engine/render/ImageCodec.h"

namespace gbhost {
namespace {

// Kept across launches of the process: an activity destroyed and made again launches the
// game anew on a new context, where the old renderer's objects are gone.
std::unique_ptr<gb::gles::GlesRenderer>& renderer() {
    static auto* slot = new std::unique_ptr<gb::gles::GlesRenderer>;
    return *slot;
}

void installDrawing() {
    gb::ImageCodec::install(std::make_shared<gb::stb::StbImageCodec>());
    gb::BatchRenderer::installDumpSection();
    if (renderer()) {
        renderer()->contextRecreated();
    } else {
        renderer() = gb::gles::GlesRenderer::create();
    }
    if (renderer()) {
        gb::Director::getInstance()->setRenderer(renderer().get());
        return;
    }
    static gb::CountingRenderer counting;
    gb::log("host: no OpenGL ES 2 context can draw here; frames are counted, not drawn");
    gb::Director::getInstance()->setRenderer(&counting);
}

}  // namespace

void PhoneDrawing::surfaceCreated(int width, int height) {
    if (!HostEntry::isLaunched()) installDrawing();
    HostEntry::surfaceCreated(width, height);
}

}  // namespace gbhost
