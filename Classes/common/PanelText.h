#pragma once
// Words on the game's cream panels, in the dark bitmap font with a light rim
// that the panels' numbers use: broken between words into lines no wider than
// a width (a single longer word keeps its own line), each line centred. The
// node's position is the centre of the block of lines.
#include <string>

#include "engine/scene/Node.h"

class PanelText : public gb::Node {
  public:
    // Autoreleased.
    static PanelText* create(float maxWidth);
    bool init(float maxWidth);

    void setText(const std::string& text);
    const std::string& getText() const { return m_text; }
    // The lines as drawn, joined by '\n'.
    std::string shownLines() const;

  private:
    float m_maxWidth = 0;
    std::string m_text;
};
