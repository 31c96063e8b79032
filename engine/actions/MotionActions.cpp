/*
 * Drives position, scale, rotation and opacity from a progress value t. init() records what was
 * asked for, startWithTarget() reads the target's current state and works out the missing end or
 * difference, and update() sets the value for t directly from those stored numbers. Because
 * nothing is added up from one update to the next, skipped or uneven steps cause no drift.
 * startWithTarget() must therefore run before update(), and running it again measures from the
 * target's new state.
 */
#include "engine/actions/MotionActions.h"

#include <cmath>

#include "engine/scene/Node.h"

namespace gb {

// --- move ---------------------------------------------------------------------

MoveTo* MoveTo::create(float duration, const Vec2& position) {
    return createAutoreleased<MoveTo>(duration, position);
}

bool MoveTo::init(float duration, const Vec2& position) {
    end_ = position;
    relative_ = false;
    return initWithDuration(duration);
}

void MoveTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getPosition();
    // A relative move fixes its end only now. With a delta of 10, starting at x = 5 ends at 15,
    // and starting the same action again from there ends at 25.
    if (relative_) {
        end_ = start_ + delta_;
    } else {
        delta_ = end_ - start_;
    }
}

void MoveTo::update(float t) {
    if (!target_) return;
    // The stored end is used from t = 1 on, because start + delta * t can miss it by a rounding
    // error. A t above 1 is held at the end too.
    target_->setPosition(t >= 1.f ? end_ : start_ + delta_ * t);
}

MoveBy* MoveBy::create(float duration, const Vec2& delta) {
    return createAutoreleased<MoveBy>(duration, delta);
}

bool MoveBy::init(float duration, const Vec2& delta) {
    delta_ = delta;
    relative_ = true;
    return initWithDuration(duration);
}

// --- jump ---------------------------------------------------------------------

JumpBy* JumpBy::create(float duration, const Vec2& delta, float height, int jumps) {
    return createAutoreleased<JumpBy>(duration, delta, height, jumps);
}

bool JumpBy::init(float duration, const Vec2& delta, float height, int jumps) {
    delta_ = delta;
    height_ = height;
    // At least one arc is needed: zero would flatten the path to a straight line, and a negative
    // count would make the phase negative and turn the hops downwards.
    jumps_ = jumps < 1 ? 1 : jumps;
    absolute_ = false;
    return initWithDuration(duration);
}

void JumpBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getPosition();
    if (absolute_) {
        delta_ = end_ - start_;
    } else {
        end_ = start_ + delta_;
    }
}

void JumpBy::update(float t) {
    if (!target_) return;
    if (t >= 1.f) {
        target_->setPosition(end_);
        return;
    }
    // phase runs from 0 to 1 within each hop, and 4 * phase * (1 - phase) peaks at 1 in the
    // middle. With two jumps, t = 0.25 gives phase 0.5 and the full height, while t = 0.5 gives
    // phase 0, a touch-down between hops.
    const float phase = std::fmod(t * jumps_, 1.f);
    const float lift = height_ * 4.f * phase * (1.f - phase);
    target_->setPosition(start_.x + delta_.x * t, start_.y + delta_.y * t + lift);
}

JumpTo* JumpTo::create(float duration, const Vec2& position, float height, int jumps) {
    return createAutoreleased<JumpTo>(duration, position, height, jumps);
}

bool JumpTo::init(float duration, const Vec2& position, float height, int jumps) {
    // This must come first, as JumpBy::init() clears absolute_. The zero delta is a placeholder
    // that startWithTarget() replaces with the distance to end_.
    JumpBy::init(duration, Vec2(), height, jumps);
    end_ = position;
    absolute_ = true;
    return true;
}

// --- scale --------------------------------------------------------------------

ScaleTo* ScaleTo::create(float duration, float scale) {
    return createAutoreleased<ScaleTo>(duration, scale, scale);
}

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
    return createAutoreleased<ScaleTo>(duration, scaleX, scaleY);
}

bool ScaleTo::init(float duration, float scaleX, float scaleY) {
    endX_ = scaleX;
    endY_ = scaleY;
    relative_ = false;
    return initWithDuration(duration);
}

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    startX_ = target->getScaleX();
    startY_ = target->getScaleY();
    // The factors multiply the starting scale: a factor of 2 on a node at 1.5 ends at 3.
    if (relative_) {
        endX_ = startX_ * byX_;
        endY_ = startY_ * byY_;
    }
}

void ScaleTo::update(float t) {
    if (!target_) return;
    if (t >= 1.f) {
        target_->setScale(endX_, endY_);
    } else {
        target_->setScale(startX_ + (endX_ - startX_) * t, startY_ + (endY_ - startY_) * t);
    }
}

ScaleBy* ScaleBy::create(float duration, float scale) {
    return create(duration, scale, scale);
}

ScaleBy* ScaleBy::create(float duration, float scaleX, float scaleY) {
    ScaleBy* action = new ScaleBy();
    // initBy() stores factors, whereas the inherited init() would take the same numbers as final
    // scales.
    action->initBy(duration, scaleX, scaleY);
    action->autorelease();
    return action;
}

bool ScaleBy::initBy(float duration, float scaleX, float scaleY) {
    byX_ = scaleX;
    byY_ = scaleY;
    relative_ = true;
    return initWithDuration(duration);
}

// --- rotate -------------------------------------------------------------------

RotateTo* RotateTo::create(float duration, float degrees) {
    return createAutoreleased<RotateTo>(duration, degrees);
}

bool RotateTo::init(float duration, float degrees) {
    end_ = degrees;
    return initWithDuration(duration);
}

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getRotation();
    // fmod drops whole turns and the next two lines bring the rest into -180 to 180. From 350 to
    // 10 the difference is -340, which becomes +20, so the node turns on to 370, the same heading
    // as 10. A difference of exactly 180 keeps its sign.
    float delta = std::fmod(end_ - start_, 360.f);
    if (delta > 180.f) delta -= 360.f;
    if (delta < -180.f) delta += 360.f;
    delta_ = delta;
}

void RotateTo::update(float t) {
    if (!target_) return;
    target_->setRotation(t >= 1.f ? start_ + delta_ : start_ + delta_ * t);
}

RotateBy* RotateBy::create(float duration, float degrees) {
    return createAutoreleased<RotateBy>(duration, degrees);
}

bool RotateBy::init(float duration, float degrees) {
    // Kept as given, without reduction to one turn, so 720 makes two full turns.
    delta_ = degrees;
    return initWithDuration(duration);
}

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getRotation();
}

void RotateBy::update(float t) {
    if (!target_) return;
    target_->setRotation(t >= 1.f ? start_ + delta_ : start_ + delta_ * t);
}

// --- fade ---------------------------------------------------------------------

FadeTo* FadeTo::create(float duration, uint8_t opacity) {
    return createAutoreleased<FadeTo>(duration, opacity);
}

bool FadeTo::init(float duration, uint8_t opacity) {
    to_ = opacity;
    return initWithDuration(duration);
}

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    from_ = target->getOpacity();
}

void FadeTo::update(float t) {
    if (!target_) return;
    if (t >= 1.f) {
        target_->setOpacity(to_);
        return;
    }
    // Rounding to the nearest step avoids the downward bias of a plain cast: halfway from 0 to 255
    // is 127.5, which becomes 128.
    const float value = from_ + (static_cast<float>(to_) - from_) * t;
    target_->setOpacity(static_cast<uint8_t>(std::lround(value)));
}

FadeIn* FadeIn::create(float duration) {
    FadeIn* action = new FadeIn();
    // Only the end is fixed. The fade begins at the target's current opacity, so a node already at
    // 255 shows no change.
    action->init(duration, 255);
    action->autorelease();
    return action;
}

FadeOut* FadeOut::create(float duration) {
    FadeOut* action = new FadeOut();
    action->init(duration, 0);
    action->autorelease();
    return action;
}

}  // namespace gb
