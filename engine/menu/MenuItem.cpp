/*
 * Keeps an item's enabled and selected state, runs its callback, and for sprite items shows the
 * image that fits the state. Every state change in MenuItemSprite ends in updateImages, which
 * picks from the current flags, so the order of changes does not matter.
 */
#include "engine/menu/MenuItem.h"

namespace gb {

bool MenuItem::init() {
    Node::init();
    setAnchorPoint(Vec2(0.5f, 0.5f));
    return true;
}

void MenuItem::setEnabled(bool enabled) {
    m_enabled = enabled;
    updateImages();
}

void MenuItem::activate() {
    if (!m_enabled || !m_callback) return;
    // The callback may remove the item (and drop the last reference) mid-call.
    retain();
    // Calling a copy keeps the function alive even if the callback replaces itself through
    // setCallback.
    Callback callback = m_callback;
    callback(this);
    release();
}

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Callback callback) {
    return create(normal, selected, nullptr, std::move(callback));
}

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Node* disabled,
                                       Callback callback) {
    return createAutoreleased<MenuItemSprite>(normal, selected, disabled, std::move(callback));
}

bool MenuItemSprite::init(Node* normal, Node* selected, Node* disabled, Callback callback) {
    MenuItem::init();
    setCallback(std::move(callback));
    m_normal = normal;
    m_selectedImage = selected;
    m_disabled = disabled;
    adopt(normal);
    adopt(selected);
    adopt(disabled);
    // The normal image alone sets the item's size, and so its touch area; without one the size is
    // not set here.
    if (normal) setContentSize(normal->getContentSize());
    updateImages();
    return true;
}

void MenuItemSprite::adopt(Node* image) {
    if (!image) return;
    // All images share the item's bottom-left corner, so switching between them does not shift
    // that corner.
    image->setAnchorPoint(Vec2(0, 0));
    image->setPosition(0, 0);
    addChild(image);
}

void MenuItemSprite::selected() {
    MenuItem::selected();
    updateImages();
}

void MenuItemSprite::unselected() {
    MenuItem::unselected();
    updateImages();
}

void MenuItemSprite::updateImages() {
    // Disabled outranks selected, and a missing image falls back to the normal one.
    Node* shown = m_normal;
    if (!isEnabled() && m_disabled)
        shown = m_disabled;
    else if (isEnabled() && isSelected() && m_selectedImage)
        shown = m_selectedImage;
    for (Node* image : {m_normal, m_selectedImage, m_disabled})
        if (image) image->setVisible(image == shown);
}

}  // namespace gb
