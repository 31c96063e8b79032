/*
 * Shows one of up to three image children, picked from the bright and highlighted state, with an
 * optional text child in front. Loading an image replaces the child for that look, recentres
 * everything and picks again; setBright and press changes only pick again. The button takes the
 * size of its normal image until a caller sets a size of its own.
 */
#include "engine/ui/UIButton.h"

#include "engine/labels/LabelTTF.h"
#include "engine/ui/ImageNodes.h"

namespace gb {

UIButton* UIButton::create() {
    return createAutoreleased<UIButton>();
}

bool UIButton::init() {
    if (!Widget::init()) return false;
    setTouchEnabled(true);
    return true;
}

void UIButton::loadTextures(const std::string& normal, const std::string& pressed,
                            const std::string& disabled, bool isFrame) {
    loadTextureNormal(normal, isFrame);
    loadTexturePressed(pressed.empty() ? normal : pressed, isFrame);
    loadTextureDisabled(disabled.empty() ? normal : disabled, isFrame);
}

void UIButton::loadTextureNormal(const std::string& name, bool isFrame) {
    loadLook(Look::Normal, name, isFrame);
}
void UIButton::loadTexturePressed(const std::string& name, bool isFrame) {
    loadLook(Look::Pressed, name, isFrame);
}
void UIButton::loadTextureDisabled(const std::string& name, bool isFrame) {
    loadLook(Look::Disabled, name, isFrame);
}

void UIButton::loadLook(Look look, const std::string& name, bool isFrame) {
    Node*& slot = looks_[static_cast<int>(look)];
    if (slot) slot->removeFromParent();
    slot = createImageNode(ImageRef{name, isFrame});
    if (!slot) return;
    addChild(slot, -1000);
    // Calls the base version because the override would set sizeSet_, and later normal images
    // could then no longer resize the button.
    if (look == Look::Normal && !sizeSet_) Widget::setContentSize(slot->getContentSize());
    placeLooks();
    showLook();
}

void UIButton::setContentSize(const Size& size) {
    // Setting 0 x 0 clears the flag, so the next normal image decides the size again.
    sizeSet_ = size.width > 0 || size.height > 0;
    Widget::setContentSize(size);
    placeLooks();
}

void UIButton::placeLooks() {
    const Size& size = getContentSize();
    for (Node* look : looks_) {
        if (look) look->setPosition(size.width / 2, size.height / 2);
    }
    if (title_) title_->setPosition(size.width / 2, size.height / 2);
}

void UIButton::setTitle(const std::string& text, const std::string& fontName, float fontSize) {
    titleText_ = text;
    if (title_) title_->removeFromParent();
    // Cleared before the early return, since placeLooks tests this pointer and an empty text
    // leaves the button without a label.
    title_ = nullptr;
    if (text.empty()) return;
    title_ = LabelTTF::create(text, fontName, fontSize);
    title_->setAnchorPoint(Vec2(0.5f, 0.5f));
    addChild(title_, 1);
    placeLooks();
}

void UIButton::setBright(bool bright) {
    Widget::setBright(bright);
    showLook();
}

UIButton::Look UIButton::getCurrentLook() const {
    // Disabled outranks pressed, so a dimmed button keeps its disabled look under a finger.
    if (!isBright()) return Look::Disabled;
    return isHighlighted() ? Look::Pressed : Look::Normal;
}

void UIButton::showLook() {
    Look current = getCurrentLook();
    for (int i = 0; i < 3; ++i) {
        // Hides every look first, so exactly one is visible afterwards, or none if neither the
        // current nor the normal look is loaded.
        if (looks_[i]) looks_[i]->setVisible(false);
    }
    // A look that was never loaded falls back to the normal one.
    Node* shown = looks_[static_cast<int>(current)] ? looks_[static_cast<int>(current)] : looks_[0];
    if (shown) shown->setVisible(true);
}

}  // namespace gb
