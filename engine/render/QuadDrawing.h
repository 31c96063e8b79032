#pragma once
// Turning a rectangle of a texture, placed in a node, into renderer quads.
#include <vector>

#include "engine/render/Renderer.h"

namespace gb {

// `local` is in the node's space; `texels` are texture pixels (origin top-left) of its
// corners in the order top-left, bottom-left, top-right, bottom-right. Fully transparent
// or empty rectangles are skipped.
void drawTextureRect(Renderer* renderer, const Texture2D* texture, BlendMode blend,
                     const Rect& local, const Vec2 texels[4], const AffineTransform& transform,
                     const Color4B& color);

// A triangle fan around points[0] (node space) with texels per point, sent as quads whose
// last two corners coincide.
void drawTextureFan(Renderer* renderer, const Texture2D* texture, BlendMode blend,
                    const std::vector<Vec2>& points, const std::vector<Vec2>& texels,
                    const AffineTransform& transform, const Color4B& color);

}  // namespace gb
