/*
 * Routes a single touch to the menu item under it and lines items up in rows or columns.
 * m_selected carries the state from touch to touch: began sets it, moved shifts it between items,
 * and ended or cancelled clears it. Removing the item or leaving the scene also clears it, because
 * the pointer does not keep the item alive.
 */
#include "engine/menu/Menu.h"

#include <cstdarg>

#include "engine/input/Touch.h"
#include "engine/scene/Stage.h"

namespace gb {

Menu* Menu::create(MenuItem* item, ...) {
    std::vector<MenuItem*> items;
    va_list args;
    va_start(args, item);
    // Reading stops at the first null, so the caller must end the list with nullptr.
    for (MenuItem* i = item; i; i = va_arg(args, MenuItem*)) items.push_back(i);
    va_end(args);
    return createWithArray(items);
}

Menu* Menu::createWithArray(const std::vector<MenuItem*>& items) {
    return createAutoreleased<Menu>(items);
}

bool Menu::init(const std::vector<MenuItem*>& items) {
    Layer::init();
    const Stage* stage = Stage::current();
    const Size visible = stage->getVisibleSize();
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setContentSize(visible);
    setPosition(stage->getVisibleOrigin() + Vec2(visible.width / 2, visible.height / 2));
    for (MenuItem* item : items) addChild(item);
    setTouchMode(TouchMode::OneByOne);
    setTouchPriority(kDefaultTouchPriority);
    setSwallowsTouches(true);
    setTouchEnabled(true);
    return true;
}

void Menu::alignItemsVertically(float padding) {
    // Starting at minus one padding leaves gaps only between items. Three items 20 high with
    // padding 5 total 70, so y starts at 35 and the centres fall at 25, 0 and -25.
    float height = -padding;
    for (Node* child : getChildren())
        height += child->getContentSize().height * child->getScaleY() + padding;
    float y = height / 2;
    for (Node* child : getChildren()) {
        const float h = child->getContentSize().height * child->getScaleY();
        child->setPosition(0, y - h / 2);
        y -= h + padding;
    }
}

void Menu::alignItemsHorizontally(float padding) {
    float width = -padding;
    for (Node* child : getChildren())
        width += child->getContentSize().width * child->getScaleX() + padding;
    // Works from the left edge to the right, in child order.
    float x = -width / 2;
    for (Node* child : getChildren()) {
        const float w = child->getContentSize().width * child->getScaleX();
        child->setPosition(x + w / 2, 0);
        x += w + padding;
    }
}

MenuItem* Menu::itemAt(const Vec2& location) const {
    // Topmost first: the last child in drawing order is drawn over the others.
    const auto& children = getChildren();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        auto* item = dynamic_cast<MenuItem*>(*it);
        if (!item || !item->isVisible() || !item->isEnabled()) continue;
        // The point is moved into the item's own space, so the test uses the plain content size
        // with its corner at the origin.
        const Vec2 local = item->convertToNodeSpace(location);
        const Size size = item->getContentSize();
        if (Rect(0, 0, size.width, size.height).containsPoint(local)) return item;
    }
    return nullptr;
}

bool Menu::onTouchBegan(Touch* touch) {
    // While an item is selected, a further touch is refused and cannot take over the selection.
    if (!m_enabled || m_selected || !isVisibleOnScreen()) return false;
    m_selected = itemAt(touch->getLocation());
    if (!m_selected) return false;
    m_selected->selected();
    return true;
}

void Menu::onTouchMoved(Touch* touch) {
    MenuItem* current = itemAt(touch->getLocation());
    // Acting only on a change avoids repeated calls while the finger stays on one item. Off all
    // items the selection is null, and sliding back selects again.
    if (current == m_selected) return;
    if (m_selected) m_selected->unselected();
    m_selected = current;
    if (m_selected) m_selected->selected();
}

void Menu::onTouchEnded(Touch* touch) {
    MenuItem* item = m_selected;
    // The selection is cleared before the callback runs, since that may remove the item or the
    // menu. Activation comes last for the same reason.
    clearSelection();
    // Released on the item it is still on: a finger that slid off cancels.
    if (item && itemAt(touch->getLocation()) == item) item->activate();
}

void Menu::onTouchCancelled(Touch* touch) {
    clearSelection();
}

void Menu::clearSelection() {
    if (m_selected) m_selected->unselected();
    m_selected = nullptr;
}

void Menu::removeChild(Node* child, bool cleanup) {
    // Must come before the base call, which may release the last reference to the item.
    if (child == m_selected) clearSelection();
    Layer::removeChild(child, cleanup);
}

void Menu::removeAllChildren() {
    clearSelection();
    Layer::removeAllChildren();
}

void Menu::onExit() {
    clearSelection();
    Layer::onExit();
}

}  // namespace gb
