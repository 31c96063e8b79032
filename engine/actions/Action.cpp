/*
 * Keeps the clock of a timed action: starting zeroes it, and each step adds dt and hands the
 * elapsed share of the duration to update().
 */
#include "engine/actions/Action.h"

#include <algorithm>

namespace gb {

void Action::startWithTarget(Node* target) {
    target_ = target;
    originalTarget_ = target;
}

void Action::stop() {
    target_ = nullptr;
}

bool ActionInterval::initWithDuration(float duration) {
    duration_ = std::max(0.f, duration);
    elapsed_ = 0.0;
    return true;
}

void ActionInterval::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    elapsed_ = 0.0;
}

void ActionInterval::step(float dt) {
    elapsed_ += dt;
    float t = 1.f;
    // isDone() makes the same comparison, so a step that passes 1 also leaves the action done.
    // With dt not negative, a zero duration skips the division.
    if (elapsed_ + kTimeEpsilon < duration_) {
        t = static_cast<float>(std::max(0.0, elapsed_ / duration_));
    }
    update(t);
}

bool ActionInterval::isDone() const {
    return elapsed_ + kTimeEpsilon >= duration_;
}

void ActionInstant::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    done_ = false;
}

void ActionInstant::step(float dt) {
    done_ = true;
    update(1.f);
}

}  // namespace gb
