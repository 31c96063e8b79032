/*
 * Half-open pixel box arithmetic: covering() turns a y-up rectangle into rows counted from the
 * top, and the other two combine boxes.
 */
#include "engine/render/RenderTypes.h"

#include <algorithm>
#include <cmath>

namespace gb {

PixelBox PixelBox::intersect(const PixelBox& o) const {
    PixelBox r{std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
    // Disjoint spans cross over: [0, 2) and [5, 8) give x0 = 5, x1 = 2, so differences would go
    // negative.
    if (r.empty()) r.x1 = r.x0, r.y1 = r.y0;
    return r;
}

PixelBox PixelBox::unite(const PixelBox& o) const {
    // An empty box's corners would otherwise still stretch the result.
    if (o.empty()) return *this;
    if (empty()) return o;
    return PixelBox{std::min(x0, o.x0), std::min(y0, o.y0), std::max(x1, o.x1), std::max(y1, o.y1)};
}

PixelBox PixelBox::covering(const Rect& pixels, int frameHeight) {
    auto firstCentreAtOrAfter = [](float edge) {
        // Far outside any frame; keeps the int conversion defined for huge rectangles.
        const float bounded = std::max(-1e8f, std::min(1e8f, edge));
        // Pixel k has its centre at k + 0.5: edge 2.5 gives 2, 2.6 gives 3.
        return int(std::ceil(bounded - 0.5f));
    };
    const float h = float(frameHeight);
    // Flipping y swaps the ends: getMaxY() gives y0.
    PixelBox box{firstCentreAtOrAfter(pixels.getMinX()), firstCentreAtOrAfter(h - pixels.getMaxY()),
                 firstCentreAtOrAfter(pixels.getMaxX()),
                 firstCentreAtOrAfter(h - pixels.getMinY())};
    if (box.empty()) box.x1 = box.x0, box.y1 = box.y0;
    return box;
}

}  // namespace gb
