#include "engine/labels/GlyphRunNode.h"

#include "engine/render/QuadDrawing.h"
#include "engine/sprites/Sprite.h"

namespace gb {

GlyphRunNode::~GlyphRunNode() {
    setPages({});
}

void GlyphRunNode::setPages(const std::vector<Texture2D*>& pages) {
    for (Texture2D* page : pages)
        if (page) page->retain();
    for (Texture2D* page : m_pages)
        if (page) page->release();
    m_pages = pages;
}

void GlyphRunNode::draw(Renderer* renderer, const AffineTransform& transform) {
    const Color4B color = displayedColorOf(this);
    // Page by page, so that each page goes out as one run; glyphs seldom overlap, so the
    // order between pages hardly ever shows.
    for (size_t page = 0; page < m_pages.size(); ++page) {
        if (!m_pages[page]) continue;
        for (const Glyph& g : m_glyphs) {
            if (g.page != page) continue;
            const Rect& t = g.texels;
            const Vec2 uv[4] = {Vec2(t.origin.x, t.origin.y),
                                Vec2(t.origin.x, t.origin.y + t.size.height),
                                Vec2(t.origin.x + t.size.width, t.origin.y),
                                Vec2(t.origin.x + t.size.width, t.origin.y + t.size.height)};
            drawTextureRect(renderer, m_pages[page], BlendMode::Normal, g.local, uv, transform,
                            color);
        }
    }
}

}  // namespace gb
