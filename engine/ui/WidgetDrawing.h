#pragma once
// Drawing helpers shared by the widgets that paint themselves.
#include "engine/base/Types.h"

namespace gb {

class Node;
class Renderer;

// The node's content rectangle as an axis-aligned rectangle in frame pixels.
Rect frameRectOf(const Node& node, const AffineTransform& parentTransform);
void drawSolidRect(Renderer* renderer, const AffineTransform& worldTransform, const Size& size,
                   const Color4B& color);

}  // namespace gb
