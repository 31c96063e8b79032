#include "engine/labels/GlyphRunNode.h"

#include "engine/render/QuadDrawing.h"
#include "engine/sprites/Sprite.h"

namespace gb {

GlyphRunNode::~GlyphRunNode() {
    if (m_texture) m_texture->release();
}

void GlyphRunNode::setTexture(Texture2D* texture) {
    if (texture) texture->retain();
    if (m_texture) m_texture->release();
    m_texture = texture;
}

void GlyphRunNode::draw(Renderer* renderer, const AffineTransform& transform) {
    if (!m_texture) return;
    const Color4B color = displayedColorOf(this);
    for (const Glyph& g : m_glyphs) {
        const Rect& t = g.texels;
        const Vec2 uv[4] = {Vec2(t.origin.x, t.origin.y),
                            Vec2(t.origin.x, t.origin.y + t.size.height),
                            Vec2(t.origin.x + t.size.width, t.origin.y),
                            Vec2(t.origin.x + t.size.width, t.origin.y + t.size.height)};
        drawTextureRect(renderer, m_texture, BlendMode::Normal, g.local, uv, transform, color);
    }
}

}  // namespace gb
