#pragma once
#include "engine/render/Renderer.h"

namespace gb {

// What one frame sent to the device.
struct RenderStats {
    int submissions = 0;  // geometry calls
    int quads = 0;
};

}  // namespace gb
