/*
 * Breaks a text into lines and builds one bitmap label per line as a child of the node. setText is
 * the way in: it measures and splits the words, drops the old labels and stacks the new ones. The
 * labels themselves hold the drawn lines, so shownLines reads them back from the children.
 */
#include "common/PanelText.h"

#include <sstream>
#include <vector>

#include "engine/labels/LabelBMFont.h"

namespace {
const char* const kTextFont = "fonts/text_ink.fnt";

// The probe is never added to a node; it only lends its measured width for each trial line.
float widthOf(gb::LabelBMFont* probe, const std::string& line) {
    probe->setString(line);
    return probe->getContentSize().width;
}

// Greedy breaking, measured with the font's own advances.
std::vector<std::string> linesOf(const std::string& text, float maxWidth) {
    gb::LabelBMFont* probe = gb::LabelBMFont::create("", kTextFont);
    // Stream extraction splits on any whitespace, so newlines and repeated spaces in the text are
    // not kept.
    std::istringstream words(text);
    std::vector<std::string> lines;
    std::string word, line;
    while (words >> word) {
        const std::string longer = line.empty() ? word : line + " " + word;
        if (line.empty() || widthOf(probe, longer) <= maxWidth) {
            line = longer;
            continue;
        }
        lines.push_back(line);
        line = word;
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}
}  // namespace

PanelText* PanelText::create(float maxWidth) {
    return gb::createAutoreleased<PanelText>(maxWidth);
}

bool PanelText::init(float maxWidth) {
    if (!gb::Node::init()) return false;
    m_maxWidth = maxWidth;
    return true;
}

void PanelText::setText(const std::string& text) {
    // The child check lets a first call through even when the text equals the initial one.
    if (text == m_text && getChildrenCount() > 0) return;
    m_text = text;
    removeAllChildren();
    const std::vector<std::string> lines = linesOf(text, m_maxWidth);
    float lineHeight = 0;
    std::vector<gb::LabelBMFont*> labels;
    for (const std::string& line : lines) {
        labels.push_back(gb::LabelBMFont::create(line, kTextFont));
        lineHeight = labels.back()->getContentSize().height;
    }
    // Lines from the top of the block down, the block centred on the node.
    float y = lineHeight * (float(labels.size()) - 1) / 2;
    // Three lines of height 20 sit at y 20, 0 and -20.
    for (gb::LabelBMFont* label : labels) {
        label->setPosition(gb::Vec2(0, y));
        addChild(label);
        y -= lineHeight;
    }
}

std::string PanelText::shownLines() const {
    std::string shown;
    for (gb::Node* child : getChildren()) {
        auto* label = dynamic_cast<gb::LabelBMFont*>(child);
        if (!label) continue;
        if (!shown.empty()) shown += "\n";
        shown += label->getString();
    }
    return shown;
}
