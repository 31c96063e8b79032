// The label nodes behind the label widgets.
#include "engine/ui/UITextWidget.h"

namespace gb {

Node* UILabelBMFont::makeLabelNode() { return nullptr; }
bool UILabelBMFont::setLabelText(Node* label, const std::string& text) { return false; }

Node* UILabelAtlas::makeLabelNode() { return nullptr; }
bool UILabelAtlas::setLabelText(Node* label, const std::string& text) { return false; }

Node* UILabel::makeLabelNode() { return nullptr; }
bool UILabel::setLabelText(Node* label, const std::string& text) { return false; }

}  // namespace gb
