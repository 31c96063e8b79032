// The label nodes behind the label widgets.
#include "engine/labels/LabelAtlas.h"
#include "engine/labels/LabelBMFont.h"
#include "engine/labels/LabelTTF.h"
#include "engine/ui/UITextWidget.h"

namespace gb {

// No node is made without a font file.
Node* UILabelBMFont::makeLabelNode() {
    return fntFile_.empty() ? nullptr : LabelBMFont::create(getStringValue(), fntFile_);
}

// The cast is unchecked, so label must be a node that makeLabelNode of this class returned.
bool UILabelBMFont::setLabelText(Node* label, const std::string& text) {
    static_cast<LabelBMFont*>(label)->setString(text);
    return true;
}

// Cell sizes must be positive; without them or the map file there is no node.
Node* UILabelAtlas::makeLabelNode() {
    if (charMapFile_.empty() || itemWidth_ <= 0 || itemHeight_ <= 0) return nullptr;
    // Where char is signed, the cast turns a code such as -23 into 233.
    return LabelAtlas::create(getStringValue(), charMapFile_, itemWidth_, itemHeight_,
                              static_cast<unsigned char>(startChar_));
}

bool UILabelAtlas::setLabelText(Node* label, const std::string& text) {
    static_cast<LabelAtlas*>(label)->setString(text);
    return true;
}

Node* UILabel::makeLabelNode() {
    return LabelTTF::create(getStringValue(), fontName_, fontSize_);
}

bool UILabel::setLabelText(Node* label, const std::string& text) {
    static_cast<LabelTTF*>(label)->setString(text);
    return true;
}

}  // namespace gb
