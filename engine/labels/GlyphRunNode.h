#pragma once
// Base of the texture-atlas labels: a list of rectangles cut from one or a few textures
// (pages), placed in the node, drawn in one run per page.
#include <vector>

#include "engine/render/Texture2D.h"
#include "engine/scene/Node.h"

namespace gb {

class GlyphRunNode : public Node {
  public:
    ~GlyphRunNode() override;
    // Page 0.
    Texture2D* getTexture() const { return m_pages.empty() ? nullptr : m_pages.front(); }
    size_t glyphCount() const { return m_glyphs.size(); }
    void draw(Renderer* renderer, const AffineTransform& transform) override;

  protected:
    struct Glyph {
        Rect local;   // in the node, y up
        Rect texels;  // in the texture, y down
        size_t page = 0;
    };

    // A single page.
    void setTexture(Texture2D* texture) { setPages({texture}); }
    // Null entries are pages that could not be loaded: their glyphs are not drawn.
    void setPages(const std::vector<Texture2D*>& pages);
    std::vector<Glyph> m_glyphs;

  private:
    std::vector<Texture2D*> m_pages;  // retained
};

}  // namespace gb
