#pragma once
// Plain text drawn by the installed text rasterizer (SDL_ttf with DejaVu Sans on the
// desktop). The text is white in its texture; the node colour tints it. Anchored at
// its centre.
#include <string>

#include "engine/labels/GlyphRunNode.h"

namespace gb {

class LabelTTF : public GlyphRunNode {
  public:
    static LabelTTF* create(const std::string& text, const std::string& fontName, float fontSize);
    void setString(const std::string& text);
    const std::string& getString() const { return m_text; }
    void setFontSize(float size);
    float getFontSize() const { return m_fontSize; }

  private:
    LabelTTF() = default;
    void rasterize();

    std::string m_text;
    std::string m_fontName;
    float m_fontSize = 12;
};

}  // namespace gb
