/*
 * Builds larger actions from smaller ones. Sequence, spawn and repeat turn their own progress back
 * into seconds, find the children due at that moment and pass each its share as 0 to 1; a child is
 * started, updated up to 1 and then stopped. The endless repeat has no duration and steps its
 * child with dt instead. A child's callback may stop the composite, which clears target_, so the
 * update loops test target_ after calling into a child.
 */
#include "engine/actions/CompositeActions.h"

#include <algorithm>

#include "engine/scene/Node.h"

namespace gb {

namespace {
// The variadic create() passes its closing nullptr along in the list, and this cuts it off. A null
// in the middle also ends the list: a, null, b keeps only a.
std::vector<FiniteTimeAction*> upToFirstNull(const std::vector<FiniteTimeAction*>& actions) {
    std::vector<FiniteTimeAction*> list;
    for (FiniteTimeAction* action : actions) {
        if (!action) break;
        list.push_back(action);
    }
    return list;
}

void retainAll(const std::vector<FiniteTimeAction*>& actions) {
    for (FiniteTimeAction* action : actions) action->retain();
}

void releaseAll(std::vector<FiniteTimeAction*>& actions) {
    for (FiniteTimeAction* action : actions) action->release();
    actions.clear();
}
}  // namespace

DelayTime* DelayTime::create(float duration) {
    return createAutoreleased<DelayTime>(duration);
}

// --- sequence -----------------------------------------------------------------

Sequence* Sequence::createWithList(const std::vector<FiniteTimeAction*>& actions) {
    return createAutoreleased<Sequence>(actions);
}

bool Sequence::init(const std::vector<FiniteTimeAction*>& actions) {
    actions_ = upToFirstNull(actions);
    // Children may arrive autoreleased; these references keep them alive until the destructor.
    retainAll(actions_);
    double start = 0.0;
    for (FiniteTimeAction* action : actions_) {
        // Durations of 1, 0 and 2 s give starts of 0, 1 and 1 and a total of 3. The starts are
        // fixed here, so changing a child's duration later does not move the ones after it.
        starts_.push_back(start);
        start += action->getDuration();
    }
    return initWithDuration(static_cast<float>(start));
}

Sequence::~Sequence() {
    releaseAll(actions_);
}

// No child is started yet. update() starts each when its turn comes, so it begins from the state
// the earlier ones left on the node.
void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    current_ = 0;
    currentStarted_ = false;
}

void Sequence::stop() {
    // Only the running child needs stopping: earlier ones were stopped as they ended, and later
    // ones have not started.
    if (currentStarted_ && current_ < actions_.size()) actions_[current_]->stop();
    currentStarted_ = false;
    ActionInterval::stop();
}

// With durations 1, 0 and 2 s, a first call with t = 0.5 means 1.5 s: the first two children each
// get 1 and stop, then the third starts and gets (1.5 - 1) / 2 = 0.25.
void Sequence::update(float t) {
    const double now = static_cast<double>(t) * duration_;
    while (target_ && current_ < actions_.size()) {
        FiniteTimeAction* action = actions_[current_];
        const double start = starts_[current_];
        const double length = action->getDuration();
        if (!currentStarted_) {
            if (now + kTimeEpsilon < start) return;
            currentStarted_ = true;
            action->startWithTarget(target_);
            if (!target_) return;
        }
        // The test on t ends the child even if float rounding leaves now short of its end.
        if (t >= 1.f || now + kTimeEpsilon >= start + length) {
            // This step is over; what is left of the frame goes to the next.
            RefGuard keep(action);
            action->update(1.f);
            if (!target_) return;  // the callback stopped this sequence
            action->stop();
            currentStarted_ = false;
            ++current_;
            continue;
        }
        // A child may start up to kTimeEpsilon early, which makes now - start slightly negative,
        // hence the clamp.
        action->update(static_cast<float>(std::max(0.0, (now - start) / length)));
        return;
    }
}

// --- spawn --------------------------------------------------------------------

Spawn* Spawn::createWithList(const std::vector<FiniteTimeAction*>& actions) {
    return createAutoreleased<Spawn>(actions);
}

bool Spawn::init(const std::vector<FiniteTimeAction*>& actions) {
    actions_ = upToFirstNull(actions);
    retainAll(actions_);
    float longest = 0.f;
    for (FiniteTimeAction* action : actions_) longest = std::max(longest, action->getDuration());
    return initWithDuration(longest);
}

Spawn::~Spawn() {
    releaseAll(actions_);
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    finished_.assign(actions_.size(), false);
    for (FiniteTimeAction* action : actions_) action->startWithTarget(target);
}

void Spawn::stop() {
    // finished_ is empty before the first start, hence the size check. Marking all as finished
    // afterwards keeps a second stop() from reaching the children again.
    for (size_t i = 0; i < actions_.size(); ++i)
        if (i < finished_.size() && !finished_[i]) actions_[i]->stop();
    finished_.assign(actions_.size(), true);
    ActionInterval::stop();
}

void Spawn::update(float t) {
    const double now = static_cast<double>(t) * duration_;
    for (size_t i = 0; i < actions_.size() && target_; ++i) {
        if (finished_[i]) continue;
        FiniteTimeAction* action = actions_[i];
        const double length = action->getDuration();
        // Children of 1 and 3 s at t = 0.5 (1.5 s) get 1 and 0.5, and the first is stopped. A
        // zero-length child is over at once, so the division below is not reached for it.
        const bool over = t >= 1.f || now + kTimeEpsilon >= length;
        RefGuard keep(action);
        action->update(over ? 1.f : static_cast<float>(now / length));
        if (!target_) return;
        if (over) {
            finished_[i] = true;
            action->stop();
        }
    }
}

// --- repeat -------------------------------------------------------------------

Repeat* Repeat::create(FiniteTimeAction* action, unsigned int times) {
    if (!action) return nullptr;
    return createAutoreleased<Repeat>(action, times);
}

bool Repeat::init(FiniteTimeAction* action, unsigned int times) {
    inner_ = action;
    inner_->retain();
    times_ = times;
    // Zero times gives a zero duration, and update() then never starts the child.
    return initWithDuration(action->getDuration() * static_cast<float>(times));
}

Repeat::~Repeat() {
    if (inner_) inner_->release();
}

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    completed_ = 0;
    innerStarted_ = false;
}

void Repeat::stop() {
    if (innerStarted_) inner_->stop();
    innerStarted_ = false;
    ActionInterval::stop();
}

// A 2 s child repeated three times lasts 6 s. If t jumps from 0 to 0.75 (4.5 s), two rounds are
// completed in this call and the third gets (4.5 - 4) / 2 = 0.25.
void Repeat::update(float t) {
    const double length = inner_->getDuration();
    const double now = static_cast<double>(t) * duration_;
    while (target_ && completed_ < times_) {
        if (!innerStarted_) {
            innerStarted_ = true;
            inner_->startWithTarget(target_);
            if (!target_) return;
        }
        const double start = completed_ * length;
        if (t >= 1.f || now + kTimeEpsilon >= start + length) {
            inner_->update(1.f);
            if (!target_) return;
            inner_->stop();
            innerStarted_ = false;
            ++completed_;
            continue;
        }
        inner_->update(static_cast<float>(std::max(0.0, (now - start) / length)));
        return;
    }
}

// --- repeat forever -----------------------------------------------------------

RepeatForever* RepeatForever::create(ActionInterval* action) {
    if (!action) return nullptr;
    return createAutoreleased<RepeatForever>(action);
}

bool RepeatForever::init(ActionInterval* action) {
    inner_ = action;
    inner_->retain();
    return true;
}

RepeatForever::~RepeatForever() {
    if (inner_) inner_->release();
}

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    inner_->startWithTarget(target);
}

void RepeatForever::stop() {
    inner_->stop();
    Action::stop();
}

// With a 0.5 s child at 0.48 s, a dt of 0.05 ends the round and steps the new one by 0.03 s. The
// child is restarted between rounds without a stop().
void RepeatForever::step(float dt) {
    inner_->step(dt);
    // A round that ends inside this frame hands its leftover to the next round.
    // An empty round restarts once per frame, never in a loop.
    int rounds = 0;
    // The cap bounds the work when dt is huge beside the child's duration. Time still left stays
    // in the child's elapsed time and is taken up by the next step.
    while (target_ && inner_->isDone() && rounds++ < 1000) {
        const double leftover = inner_->getElapsed() - inner_->getDuration();
        inner_->startWithTarget(target_);
        if (inner_->getDuration() <= 0.f || leftover <= Action::kTimeEpsilon) break;
        inner_->step(static_cast<float>(leftover));
    }
}

}  // namespace gb
