/*
 * Finds widgets in a node tree and turns touches into press-state changes and events for one
 * listener. The touch handlers set the highlight first and then report through sendTouchEvent(),
 * so a listener finds the new look already in place. Widgets with per-frame work share one
 * process-wide list of plain pointers, which setUpdatesEachFrame() and the destructor keep in step
 * with each widget's flag.
 */
#include "engine/ui/Widget.h"

#include <algorithm>

namespace gb {

namespace {

// A child is tested before its own descendants, and plain nodes are searched through too. With
// duplicates the first match in that order wins.
template <typename Match>
Widget* findBelow(const Node* node, const Match& match) {
    for (Node* child : node->getChildren()) {
        Widget* widget = dynamic_cast<Widget*>(child);
        if (widget && match(widget)) return widget;
        if (Widget* found = findBelow(child, match)) return found;
    }
    return nullptr;
}

std::vector<Widget*>& widgetsUpdatingEachFrame() {
    static std::vector<Widget*> widgets;
    return widgets;
}

}  // namespace

Widget::~Widget() {
    // The shared list does not own its widgets, so a dying one must take itself out or leave a
    // dangling pointer.
    setUpdatesEachFrame(false);
}

const std::vector<Widget*>& Widget::updatingWidgets() {
    return widgetsUpdatingEachFrame();
}

void Widget::setUpdatesEachFrame(bool updates) {
    // Keeps a widget in the list at most once and ensures the find below succeeds; erasing end()
    // would be undefined.
    if (updates == updatesEachFrame_) return;
    updatesEachFrame_ = updates;
    std::vector<Widget*>& widgets = widgetsUpdatingEachFrame();
    if (updates)
        widgets.push_back(this);
    else
        widgets.erase(std::find(widgets.begin(), widgets.end(), this));
}

Widget* Widget::create() {
    return createAutoreleased<Widget>();
}

bool Widget::init() {
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    return true;
}

Widget* Widget::findByName(const std::string& name) const {
    return findBelow(this, [&](Widget* w) { return w->getName() == name; });
}

Widget* Widget::findByTag(int tag) const {
    return findBelow(this, [&](Widget* w) { return w->getTag() == tag; });
}

void Widget::addTouchEventListener(std::function<void(Ref* sender, int type)> listener) {
    // An empty function wrapped in the lambda would make listener_ look set, and the first event
    // would throw.
    if (!listener) {
        listener_ = nullptr;
        return;
    }
    listener_ = [listener](Ref* sender, TouchEventType type) {
        listener(sender, static_cast<int>(type));
    };
}

bool Widget::hitTest(const Vec2& worldPoint) const {
    Vec2 local = convertToNodeSpace(worldPoint);
    const Size& size = getContentSize();
    return Rect(Vec2(0, 0), size).containsPoint(local);
}

bool Widget::isVisibleOnScreen() const {
    for (const Node* node = this; node; node = node->getParent()) {
        if (!node->isVisible()) return false;
    }
    return true;
}

void Widget::setHighlighted(bool highlighted) {
    if (highlighted_ == highlighted) return;
    highlighted_ = highlighted;
    onPressStateChanged();
}

void Widget::sendTouchEvent(TouchEventType type) {
    if (!listener_) return;
    // The listener may remove this widget from its tree.
    RefGuard guard(this);
    // The copy keeps the running function alive if the listener replaces or clears listener_.
    TouchEventListener listener = listener_;
    listener(this, type);
}

void Widget::tapWithoutTouch() {
    // sendTouchEvent() guards only its own call; this guard spans both, since the Began listener
    // may already release the widget.
    RefGuard guard(this);
    setHighlighted(true);
    sendTouchEvent(TouchEventType::Began);
    setHighlighted(false);
    sendTouchEvent(TouchEventType::Ended);
}

bool Widget::canTakeTouches() const {
    return touchEnabled_ && enabled_ && listener_ && isVisibleOnScreen();
}

bool Widget::onTouchBegan(Touch* touch) {
    setHighlighted(true);
    sendTouchEvent(TouchEventType::Began);
    return true;
}

void Widget::onTouchMoved(Touch* touch) {
    // Sliding off drops the highlight and sliding back restores it.
    setHighlighted(hitTest(touch->getLocation()));
    sendTouchEvent(TouchEventType::Moved);
}

void Widget::onTouchEnded(Touch* touch) {
    setHighlighted(false);
    // Lifting the finger off the widget is a change of mind, not a press.
    sendTouchEvent(hitTest(touch->getLocation()) ? TouchEventType::Ended
                                                 : TouchEventType::Cancelled);
}

void Widget::onTouchCancelled(Touch* touch) {
    setHighlighted(false);
    sendTouchEvent(TouchEventType::Cancelled);
}

}  // namespace gb
