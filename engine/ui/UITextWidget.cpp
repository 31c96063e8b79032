/*
 * Keeps the label child in step with the text and font settings. Font setters store their value
 * and call rebuildLabel(), which gets a fresh node from the subclass's makeLabelNode(). Only
 * setText() first tries to update the existing node through setLabelText().
 */
#include "engine/ui/UITextWidget.h"

namespace gb {

void UITextWidget::setText(const std::string& text) {
    text_ = text;
    if (!labelNode_ || !setLabelText(labelNode_, text)) {
        rebuildLabel();
    } else {
        setContentSize(labelNode_->getContentSize());
    }
}

void UITextWidget::rebuildLabel() {
    if (labelNode_) labelNode_->removeFromParent();
    labelNode_ = makeLabelNode();
    // Without a node the widget keeps its former size, and the next setText() tries to build one
    // again.
    if (!labelNode_) return;
    // Lower-left anchor, so that the label covers the widget's own rectangle.
    labelNode_->setAnchorPoint(Vec2(0, 0));
    addChild(labelNode_, -1000);
    setContentSize(labelNode_->getContentSize());
}

UILabelBMFont* UILabelBMFont::create() {
    return createAutoreleased<UILabelBMFont>();
}

void UILabelBMFont::setFntFile(const std::string& fntFile) {
    fntFile_ = fntFile;
    rebuildLabel();
}

UILabelAtlas* UILabelAtlas::create() {
    return createAutoreleased<UILabelAtlas>();
}

void UILabelAtlas::setProperty(const std::string& text, const std::string& charMapFile,
                               int itemWidth, int itemHeight, char startChar) {
    charMapFile_ = charMapFile;
    itemWidth_ = itemWidth;
    itemHeight_ = itemHeight;
    startChar_ = startChar;
    // Stored without an update, so the old label never shows the new text and one rebuild covers
    // all the changes.
    assignText(text);
    rebuildLabel();
}

UILabel* UILabel::create() {
    return createAutoreleased<UILabel>();
}

void UILabel::setFontName(const std::string& name) {
    fontName_ = name;
    rebuildLabel();
}

void UILabel::setFontSize(float size) {
    fontSize_ = size;
    rebuildLabel();
}

}  // namespace gb
