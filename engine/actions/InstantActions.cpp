/*
 * Performs each one-step action inside a single update() call. The progress argument is ignored,
 * since there is nothing to spread over time. Values given to create() are kept by init() and used
 * only when update() runs, so a node is touched when the action runs, not when it is built.
 * Actions that need a node do nothing while target_ is null.
 */
#include "engine/actions/InstantActions.h"

#include "engine/scene/Node.h"

namespace gb {

Show* Show::create() {
    return createAutoreleased<Show>();
}
void Show::update(float) {
    if (target_) target_->setVisible(true);
}

Hide* Hide::create() {
    return createAutoreleased<Hide>();
}
void Hide::update(float) {
    if (target_) target_->setVisible(false);
}

Place* Place::create(const Vec2& position) {
    return createAutoreleased<Place>(position);
}
bool Place::init(const Vec2& position) {
    position_ = position;
    return true;
}
void Place::update(float) {
    if (target_) target_->setPosition(position_);
}

CallFunc* CallFunc::create(std::function<void()> callback) {
    return createAutoreleased<CallFunc>(std::move(callback));
}
bool CallFunc::init(std::function<void()> callback) {
    callback_ = std::move(callback);
    return true;
}
void CallFunc::update(float) {
    // Calling an empty std::function throws, so an action created without a callback simply does
    // nothing.
    if (callback_) callback_();
}

CallFuncN* CallFuncN::create(std::function<void(Node*)> callback) {
    return createAutoreleased<CallFuncN>(std::move(callback));
}
bool CallFuncN::init(std::function<void(Node*)> callback) {
    callback_ = std::move(callback);
    return true;
}
void CallFuncN::update(float) {
    if (callback_ && target_) callback_(target_);
}

RemoveSelf* RemoveSelf::create() {
    return createAutoreleased<RemoveSelf>();
}
void RemoveSelf::update(float) {
    if (target_) target_->removeFromParentAndCleanup(true);
}

}  // namespace gb
