/*
 * Reshapes the progress of one retained interval: the wrapper takes over its duration, forwards
 * start and stop, and sends each t through the subclass's ease() curve to the child's update().
 * The child's own step() is not used.
 */
#include "engine/actions/EaseActions.h"

#include <cmath>

namespace gb {

bool ActionEase::init(ActionInterval* inner) {
    // Returning before inner_ is set leaves the destructor nothing to release.
    if (!inner) return false;
    inner_ = inner;
    inner_->retain();
    return initWithDuration(inner->getDuration());
}

ActionEase::~ActionEase() {
    if (inner_) inner_->release();
}

void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    inner_->startWithTarget(target);
}

void ActionEase::stop() {
    inner_->stop();
    ActionInterval::stop();
}

void ActionEase::update(float t) {
    // Progress of 1 bypasses the curve, so rounding in it cannot keep the child from its end
    // value.
    inner_->update(t >= 1.f ? 1.f : ease(t));
}

EaseIn* EaseIn::create(ActionInterval* action, float rate) {
    return createAutoreleased<EaseIn>(action, rate);
}

bool EaseIn::init(ActionInterval* action, float rate) {
    rate_ = rate;
    return ActionEase::init(action);
}

float EaseIn::ease(float t) const {
    // A rate of 2 turns 0.5 into 0.25, a slow start.
    return std::pow(t, rate_);
}

EaseOut* EaseOut::create(ActionInterval* action, float rate) {
    return createAutoreleased<EaseOut>(action, rate);
}

bool EaseOut::init(ActionInterval* action, float rate) {
    rate_ = rate;
    return ActionEase::init(action);
}

float EaseOut::ease(float t) const {
    // The inverse power: a rate of 2 turns 0.25 into 0.5.
    return std::pow(t, 1.f / rate_);
}

EaseExponentialIn* EaseExponentialIn::create(ActionInterval* action) {
    return createAutoreleased<EaseExponentialIn>(action);
}

float EaseExponentialIn::ease(float t) const {
    const double floor = std::pow(2.0, -10.0);
    // Subtracting the floor and rescaling makes 0 map to 0 and 1 to 1; 0.5 gives about 0.03.
    return static_cast<float>((std::pow(2.0, 10.0 * (t - 1.0)) - floor) / (1.0 - floor));
}

}  // namespace gb
