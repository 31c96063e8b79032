#pragma once
#include "engine/render/Renderer.h"

namespace gb {

// What one frame sent to the device.
struct RenderStats {
    int submissions = 0;  // geometry calls
    int quads = 0;
    int textureRuns = 0;  // submissions whose texture differs from the one before
};

// Whole pixels [x0, x1) x [y0, y1) of a frame, rows counted from the top.
struct PixelBox {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;

    bool empty() const { return x1 <= x0 || y1 <= y0; }
    bool operator==(const PixelBox& o) const {
        return x0 == o.x0 && y0 == o.y0 && x1 == o.x1 && y1 == o.y1;
    }
    bool operator!=(const PixelBox& o) const { return !(*this == o); }
    PixelBox intersect(const PixelBox& o) const;
    // The smallest box holding both (an empty box adds nothing).
    PixelBox unite(const PixelBox& o) const;
    // The pixels whose centres lie inside `pixels` (frame pixels, y up) on a frame
    // `frameHeight` high: the rule quads are filled by, so a clip rectangle equal to a
    // quad's bounds keeps exactly that quad's pixels.
    static PixelBox covering(const Rect& pixels, int frameHeight);
};

}  // namespace gb
