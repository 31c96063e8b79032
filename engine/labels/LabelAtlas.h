#pragma once
// Text drawn from a grid of equal character cells (docs/formats/atlas-label.md).
// Anchored at its bottom-left corner like a plain node.
#include <string>

#include "engine/labels/GlyphRunNode.h"

namespace gb {

class LabelAtlas : public GlyphRunNode {
  public:
    // Autoreleased; an unusable image gives an empty label and a log line.
    static LabelAtlas* create(const std::string& text, const std::string& charMapFile,
                              int itemWidth, int itemHeight, int startChar);
    void setString(const std::string& text);
    const std::string& getString() const { return m_text; }

  private:
    LabelAtlas() = default;
    void layout();

    std::string m_text;
    int m_itemWidth = 0;
    int m_itemHeight = 0;
    int m_startChar = 0;
};

}  // namespace gb
