/*
 * Geometry for widgets: their bounds in the frame, and a plain coloured quad.
 */
#include "engine/ui/WidgetDrawing.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

namespace gb {

Rect frameRectOf(const Node& node, const AffineTransform& parentTransform) {
    // Own transform first, then the parent's; the reverse order would misplace the rectangle. A
    // 100x50 node turned by 90 degrees yields bounds of 50x100.
    AffineTransform world = node.getNodeToParentTransform().concat(parentTransform);
    return world.apply(Rect(Vec2(0, 0), node.getContentSize()));
}

void drawSolidRect(Renderer* renderer, const AffineTransform& worldTransform, const Size& size,
                   const Color4B& color) {
    // The corners go round the rectangle, not in rows.
    const Vec2 corners[4] = {{0, 0}, {size.width, 0}, {size.width, size.height}, {0, size.height}};
    QuadVertex quad[4];
    for (int i = 0; i < 4; ++i) {
        quad[i].position = worldTransform.apply(corners[i]);
        quad[i].color = color;
    }
    renderer->drawQuad(nullptr, quad, BlendMode::Normal);
}

}  // namespace gb
