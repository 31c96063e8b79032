/*
 * Measures parts of a layout and brings a chosen part into view on a short screen. A box from
 * boxInLayout is in the layout's own space, which is what fitPartOnShortScreen expects, so it
 * stays valid when the layout is scaled.
 */
#include "common/ShortScreenFit.h"

#include <algorithm>

#include "engine/director/Director.h"
#include "engine/scene/Node.h"

gb::Rect boxInLayout(const gb::Node* layout, const std::vector<const gb::Node*>& parts) {
    bool any = false;
    float left = 0, bottom = 0, right = 0, top = 0;
    for (const gb::Node* part : parts) {
        if (!layout || !part) continue;
        const gb::Size size = part->getContentSize();
        // Two opposite corners are enough for an unrotated part. The first corner seeds the box,
        // so that the initial zeros do not stretch it to the origin.
        for (const gb::Vec2& corner : {gb::Vec2(), gb::Vec2(size.width, size.height)}) {
            const gb::Vec2 p = layout->convertToNodeSpace(part->convertToWorldSpace(corner));
            left = any ? std::min(left, p.x) : p.x;
            right = any ? std::max(right, p.x) : p.x;
            bottom = any ? std::min(bottom, p.y) : p.y;
            top = any ? std::max(top, p.y) : p.y;
            any = true;
        }
    }
    return gb::Rect(left, bottom, right - left, top - bottom);
}

void fitPartOnShortScreen(gb::Node* layout, const gb::Rect& part, float designHeight) {
    if (!layout || part.size.height <= 0) return;
    auto* director = gb::Director::getInstance();
    const gb::Vec2 origin = director->getVisibleOrigin();
    const gb::Size visible = director->getVisibleSize();
    if (visible.height >= designHeight) return;
    const gb::Vec2 centreBefore =
        layout->getNodeToParentTransform().apply(gb::Vec2(part.getMidX(), part.getMidY()));
    // A part 1000 high on 800 visible gives 0.8; one that fits gives 1 and is only moved.
    const float scale = std::min(1.0f, visible.height / part.size.height);
    if (scale < 1.0f) layout->setScale(layout->getScale() * scale);
    // Measured again because scaling shifts the part within the parent. Only the height is
    // centred; x returns to where it was before.
    const gb::Vec2 centre =
        layout->getNodeToParentTransform().apply(gb::Vec2(part.getMidX(), part.getMidY()));
    const gb::Vec2 target(centreBefore.x, origin.y + visible.height / 2);
    layout->setPosition(layout->getPosition() + (target - centre));
}
