#pragma once
// Base of the texture-atlas labels: a list of rectangles cut from one texture, placed in
// the node, drawn in one run.
#include <vector>

#include "engine/render/Texture2D.h"
#include "engine/scene/Node.h"

namespace gb {

class GlyphRunNode : public Node {
  public:
    ~GlyphRunNode() override;
    Texture2D* getTexture() const { return m_texture; }
    size_t glyphCount() const { return m_glyphs.size(); }
    void draw(Renderer* renderer, const AffineTransform& transform) override;

  protected:
    struct Glyph {
        Rect local;   // in the node, y up
        Rect texels;  // in the texture, y down
    };

    void setTexture(Texture2D* texture);
    std::vector<Glyph> m_glyphs;

  private:
    Texture2D* m_texture = nullptr;  // retained
};

}  // namespace gb
