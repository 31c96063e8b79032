/*
 * Moves a percentage linearly between two values on any node that also implements ProgressTarget.
 * startWithTarget() looks up that interface once and keeps the pointer, and update() does nothing
 * when the lookup failed.
 */
#include "engine/actions/ProgressActions.h"

#include "engine/actions/ProgressTarget.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"

namespace gb {

ProgressFromTo* ProgressFromTo::create(float duration, float fromPercentage, float toPercentage) {
    return createAutoreleased<ProgressFromTo>(duration, fromPercentage, toPercentage);
}

bool ProgressFromTo::init(float duration, float fromPercentage, float toPercentage) {
    from_ = fromPercentage;
    to_ = toPercentage;
    fromCurrent_ = false;
    return initWithDuration(duration);
}

void ProgressFromTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // The cast yields null for a node of another kind and for a null target, and both cases reach
    // the log line.
    progress_ = dynamic_cast<ProgressTarget*>(target);
    if (!progress_) {
        gb::log("progress action on a %s, which shows no percentage",
                target ? target->getDescription().c_str() : "null target");
        return;
    }
    if (fromCurrent_) from_ = progress_->getPercentage();
}

void ProgressFromTo::update(float t) {
    if (!target_ || !progress_) return;
    progress_->setPercentage(t >= 1.f ? to_ : from_ + (to_ - from_) * t);
}

ProgressTo* ProgressTo::create(float duration, float percentage) {
    ProgressTo* action = new ProgressTo();
    action->init(duration, 0.f, percentage);
    // Set after init(), which clears it. The 0 passed above is replaced by the shown percentage at
    // start.
    action->fromCurrent_ = true;
    action->autorelease();
    return action;
}

}  // namespace gb
