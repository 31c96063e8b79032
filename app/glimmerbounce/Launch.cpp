#include "Launch.h"

#include <memory>

#include "DesktopHostBackend.h"
#include "HostEntry.h"
#include "backends/sdl/SdlCodecs.h"
#include "engine/director/Director.h"
#include "engine/platform/HostCall.h"

void launch() {
    // The loading screen reads its art during the launch, before any renderer
    // exists: images must decode from the start.
    gb::sdl::installCodecs();
    // The desktop plays the phone's start-up: the activity stand-in answers the
    // static calls, then the surface is created with the frame size.
    gb::HostCall::setBackend(std::make_unique<gbhost::DesktopHostBackend>());
    gb::Size frame = gb::Director::getInstance()->getFrameSize();
    gbhost::HostEntry::surfaceCreated(static_cast<int>(frame.width),
                                      static_cast<int>(frame.height));
}
