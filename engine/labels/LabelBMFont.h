#pragma once
// Text drawn with a bitmap font (docs/formats/bmfont.md). Anchored at its centre.
#include <memory>
#include <string>

#include "engine/labels/BMFontParser.h"
#include "engine/labels/GlyphRunNode.h"

namespace gb {

class LabelBMFont : public GlyphRunNode {
  public:
    // Autoreleased; an unusable font gives an empty label and a log line naming the file.
    static LabelBMFont* create(const std::string& text, const std::string& fntFile);
    void setString(const std::string& text);
    const std::string& getString() const { return m_text; }
    bool hasFont() const { return m_font != nullptr; }

    // Parsed fonts are shared by every label of the file; tests reset between cases.
    static void purgeCachedFonts();

  private:
    LabelBMFont() = default;
    void layout();

    std::shared_ptr<const BMFontData> m_font;
    std::string m_text;
};

}  // namespace gb
