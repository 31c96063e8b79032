/*
 * Routes touches into a widget tree and runs the frame updates of the widgets in it. A touch looks
 * up its target once, at its start; the target and the scroll containers above it stay retained in
 * touches_ under the touch's id until it ends, is cancelled or the layer exits. Moves are offered
 * to the containers first, and one that claims the drag becomes the target. Handlers may change
 * the tree or re-enter the layer, so map entries are settled with that in mind.
 */
#include "engine/ui/UILayer.h"

#include <algorithm>

namespace gb {

namespace {

// Searches depth first with the last child first, so a child wins over its parent and a later
// sibling over an earlier one. A hidden node rules out its whole subtree, as does a clipping
// widget the point misses; a disabled widget is passed over but its children are still tried.
Widget* pick(Node* node, const Vec2& point) {
    if (!node->isVisible()) return nullptr;
    Widget* widget = dynamic_cast<Widget*>(node);
    if (widget && widget->clipsChildren() && !widget->hitTest(point)) return nullptr;
    const std::vector<Node*>& children = node->getChildren();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        if (Widget* found = pick(*it, point)) return found;
    }
    if (widget && widget->isTouchEnabled() && widget->isEnabled() && widget->hitTest(point))
        return widget;
    return nullptr;
}

bool liesBelow(const Node* node, const Node* root) {
    for (; node; node = node->getParent())
        if (node == root) return true;
    return false;
}

bool stillUpdating(const Widget* widget) {
    const std::vector<Widget*>& widgets = Widget::updatingWidgets();
    return std::find(widgets.begin(), widgets.end(), widget) != widgets.end();
}

}  // namespace

UILayer* UILayer::create() {
    return createAutoreleased<UILayer>();
}

bool UILayer::init() {
    if (!Layer::init()) return false;
    root_ = Widget::create();
    root_->retain();
    root_->setAnchorPoint(Vec2(0, 0));
    addChild(root_);
    setTouchMode(TouchMode::OneByOne);
    setSwallowsTouches(true);
    setTouchEnabled(true);
    scheduleUpdate();
    return true;
}

UILayer::~UILayer() {
    for (auto& entry : touches_) releaseTracked(entry.second);
    if (root_) root_->release();
}

void UILayer::addWidget(Widget* widget, int localZOrder) {
    if (widget) root_->addChild(widget, localZOrder);
}

// Only direct children of the root are removed; a widget nested deeper is left where it is.
void UILayer::removeWidget(Widget* widget) {
    if (widget && widget->getParent() == root_) root_->removeChild(widget);
}

void UILayer::clear() {
    root_->removeAllChildren();
}

Widget* UILayer::getWidgetByName(const std::string& name) const {
    // The cast holds because init makes root_ with Widget::create.
    return static_cast<Widget*>(root_)->findByName(name);
}

Widget* UILayer::getWidgetByTag(int tag) const {
    return static_cast<Widget*>(root_)->findByTag(tag);
}

Widget* UILayer::widgetAt(const Vec2& worldPoint) const {
    return pick(root_, worldPoint);
}

void UILayer::update(float dt) {
    // Over a snapshot: an update may add, remove or free widgets, its own layer's too.
    std::vector<Widget*> widgets = Widget::updatingWidgets();
    // The whole snapshot is retained before the first update, so a widget dropped by an earlier
    // one's update is still valid when its turn comes.
    for (Widget* widget : widgets) widget->retain();
    for (Widget* widget : widgets) {
        // The list is shared by all layers, hence the ancestry test. Both tests run just before
        // the call, since an earlier update may have taken this widget off the list or out of the
        // tree.
        if (stillUpdating(widget) && liesBelow(widget, root_)) widget->updateWidget(dt);
        widget->release();
    }
}

void UILayer::releaseTracked(Tracked& tracked) {
    if (tracked.target) tracked.target->release();
    for (Widget* container : tracked.containers) container->release();
    // Emptying the record means a second call on it releases nothing.
    tracked = Tracked{};
}

bool UILayer::onTouchBegan(Touch* touch) {
    RefGuard self(this);
    Widget* target = widgetAt(touch->getLocation());
    if (!target) return false;
    // An id still on record is a touch whose end never arrived; its references are given back
    // before the entry is replaced.
    auto previous = touches_.find(touch->getId());
    if (previous != touches_.end()) {
        releaseTracked(previous->second);
        touches_.erase(previous);
    }
    Tracked tracked;
    tracked.target = target;
    target->retain();
    // Climbing from the target's parent gives the innermost-first order that onTouchMoved relies
    // on. The target itself is not listed, even when it is a scroll container.
    for (Node* node = target->getParent(); node && node != this; node = node->getParent()) {
        Widget* container = dynamic_cast<Widget*>(node);
        if (container && container->isScrollContainer() && container->isTouchEnabled()) {
            container->retain();
            tracked.containers.push_back(container);
        }
    }
    touches_[touch->getId()] = tracked;
    for (Widget* container : tracked.containers)
        container->interceptTouch(TouchEventType::Began, touch);
    if (!target->onTouchBegan(touch)) {
        // Searched again because the handlers may have changed touches_; onExit, for one, empties
        // it.
        auto found = touches_.find(touch->getId());
        if (found != touches_.end()) {
            releaseTracked(found->second);
            touches_.erase(found);
        }
        return false;
    }
    return true;
}

void UILayer::onTouchMoved(Touch* touch) {
    RefGuard self(this);
    auto found = touches_.find(touch->getId());
    if (found == touches_.end()) return;
    Tracked& tracked = found->second;
    // The outermost container that wants the drag gets it; the widget that
    // was pressed lets go.
    for (auto it = tracked.containers.rbegin(); it != tracked.containers.rend(); ++it) {
        Widget* container = *it;
        if (container == tracked.target || !container->interceptTouch(TouchEventType::Moved, touch))
            continue;
        Widget* previous = tracked.target;
        // The container needs a reference as target before the loop below drops the one it held as
        // a list member. With the list cleared, later moves go straight to it.
        container->retain();
        tracked.target = container;
        for (Widget* other : tracked.containers) other->release();
        tracked.containers.clear();
        previous->onTouchCancelled(touch);
        previous->release();
        return;
    }
    Widget* target = tracked.target;
    RefGuard guard(target);
    target->onTouchMoved(touch);
}

void UILayer::onTouchEnded(Touch* touch) {
    finish(touch, false);
}

void UILayer::onTouchCancelled(Touch* touch) {
    finish(touch, true);
}

void UILayer::finish(Touch* touch, bool cancelled) {
    RefGuard self(this);
    auto found = touches_.find(touch->getId());
    if (found == touches_.end()) return;
    // The entry is copied and erased before any handler runs, so the references belong to this
    // call alone and an onExit from a handler cannot release them a second time.
    Tracked tracked = found->second;
    touches_.erase(found);
    for (Widget* container : tracked.containers) {
        container->interceptTouch(cancelled ? TouchEventType::Cancelled : TouchEventType::Ended,
                                  touch);
    }
    if (cancelled) {
        tracked.target->onTouchCancelled(touch);
    } else {
        tracked.target->onTouchEnded(touch);
    }
    releaseTracked(tracked);
}

void UILayer::onExit() {
    // Fingers still down belong to a screen that is going away.
    std::map<int, Tracked> touches;
    touches.swap(touches_);
    for (auto& entry : touches) releaseTracked(entry.second);
    Layer::onExit();
}

}  // namespace gb
