/*
 * Checks whether a node would take a tap now and delivers that tap without a touch. Widgets answer
 * for themselves, while a menu item also depends on its parent menu and on the visibility of its
 * ancestors.
 */
#include "engine/ui/KeyTap.h"

#include "engine/base/Ref.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItem.h"
#include "engine/ui/Widget.h"

namespace gb {
namespace {

bool visibleWithAncestors(const Node* node) {
    for (; node; node = node->getParent())
        if (!node->isVisible()) return false;
    return true;
}

}  // namespace

bool canTapByKey(const Node* node) {
    if (!node || !node->isRunning()) return false;
    if (const auto* widget = dynamic_cast<const Widget*>(node)) return widget->canTakeTouches();
    if (const auto* item = dynamic_cast<const MenuItem*>(node)) {
        const auto* menu = dynamic_cast<const Menu*>(item->getParent());
        return item->isEnabled() && menu && menu->isEnabled() && menu->isTouchEnabled() &&
               visibleWithAncestors(item);
    }
    return false;
}

bool tapByKey(Node* node) {
    if (!canTapByKey(node)) return false;
    // The tap may run code that removes the node, so a reference is held until the call returns.
    RefGuard keep(node);
    if (auto* widget = dynamic_cast<Widget*>(node))
        widget->tapWithoutTouch();
    else
        static_cast<MenuItem*>(node)->activate();
    return true;
}

}  // namespace gb
