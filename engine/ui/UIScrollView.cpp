/*
 * Scrolls by moving one inner panel under a clipped view. Drags and percent jumps both end in
 * moveInnerTo(), which clamps the position so that the inner panel keeps covering the view. Since
 * it is anchored at its lower-left corner, its position runs from a negative limit up to 0 on both
 * axes.
 */
#include "engine/ui/UIScrollView.h"

#include <algorithm>
#include <cmath>

namespace gb {

UIScrollView* UIScrollView::create() {
    return createAutoreleased<UIScrollView>();
}

bool UIScrollView::init() {
    if (!UIPanel::init()) return false;
    setClippingEnabled(true);
    setTouchEnabled(true);
    inner_ = UIPanel::create();
    addChild(inner_);
    return true;
}

// A view 100 high with an inner height of 300 gives -200, where the top shows; at 0 the bottom
// shows.
float UIScrollView::lowestInnerY() const {
    return std::min(0.0f, getContentSize().height - inner_->getContentSize().height);
}

float UIScrollView::lowestInnerX() const {
    return std::min(0.0f, getContentSize().width - inner_->getContentSize().width);
}

void UIScrollView::moveInnerTo(Vec2 position) {
    position.x = std::clamp(position.x, lowestInnerX(), 0.0f);
    position.y = std::clamp(position.y, lowestInnerY(), 0.0f);
    inner_->setPosition(position);
}

void UIScrollView::setInnerContainerSize(const Size& size) {
    const Size& view = getContentSize();
    inner_->setContentSize(
        Size(std::max(size.width, view.width), std::max(size.height, view.height)));
    // The limits depend on both sizes, so the position is set again; x is kept but clamped anew.
    jumpToTop();
}

void UIScrollView::setContentSize(const Size& size) {
    UIPanel::setContentSize(size);
    // inner_ is null until init() has created it; a resize before then only sizes the panel.
    if (inner_) setInnerContainerSize(inner_->getContentSize());
}

void UIScrollView::jumpToPercentVertical(float percent) {
    float share = std::clamp(percent, 0.0f, 100.0f) / 100.0f;
    // With a lowest y of -200, 25 percent gives -200 * 0.75 = -150.
    moveInnerTo(Vec2(inner_->getPositionX(), lowestInnerY() * (1 - share)));
}

void UIScrollView::jumpToPercentHorizontal(float percent) {
    float share = std::clamp(percent, 0.0f, 100.0f) / 100.0f;
    moveInnerTo(Vec2(lowestInnerX() * share, inner_->getPositionY()));
}

float UIScrollView::getPercentVertical() const {
    float lowest = lowestInnerY();
    // Without room to scroll the answer is 0, which also avoids dividing by zero.
    return lowest == 0 ? 0 : (1 - inner_->getPositionY() / lowest) * 100;
}

bool UIScrollView::interceptTouch(TouchEventType phase, Touch* touch) {
    if (phase != TouchEventType::Moved) return false;
    // Measured from where the finger went down, so slow drags add up; movement across a
    // single-axis view does not count.
    Vec2 moved = touch->getLocation() - touch->getStartLocation();
    float along = direction_ == ScrollDirection::Horizontal ? std::fabs(moved.x)
                  : direction_ == ScrollDirection::Vertical ? std::fabs(moved.y)
                                                            : moved.length();
    if (along <= kDragThreshold) return false;
    // The move that wins the drag already scrolls.
    onTouchMoved(touch);
    return true;
}

void UIScrollView::onTouchMoved(Touch* touch) {
    Vec2 delta = touch->getDelta();
    if (direction_ == ScrollDirection::Vertical) delta.x = 0;
    if (direction_ == ScrollDirection::Horizontal) delta.y = 0;
    moveInnerTo(inner_->getPosition() + delta);
}

}  // namespace gb
