/*
 * Moves a node by random offsets around the position it had when the action started. Every move is
 * computed from that stored position and not from the last one, so the offsets do not add up, and
 * stop puts the node back.
 */
#include "common/ShakeAction.h"

#include <cstdlib>

#include "engine/scene/Node.h"

namespace {
// A uniform draw in [-1, 1) from the game's one random stream.
float signedUnit() {
    // A draw of 2^30 gives 0.5, which becomes 0 after the stretch to both signs.
    return static_cast<float>(lrand48()) / 2147483648.0f * 2.0f - 1.0f;
}
}  // namespace

ShakeAction* ShakeAction::create(float duration, float strength, float interval) {
    return createWithStrength(duration, strength, strength, interval);
}

ShakeAction* ShakeAction::createWithStrength(float duration, float strengthX, float strengthY,
                                             float interval) {
    auto* action = new ShakeAction();
    action->initWithStrength(duration, strengthX, strengthY, interval);
    action->autorelease();
    return action;
}

bool ShakeAction::initWithStrength(float duration, float strengthX, float strengthY,
                                   float interval) {
    if (!initWithDuration(duration)) return false;
    m_strengthX = strengthX;
    m_strengthY = strengthY;
    m_interval = interval;
    return true;
}

void ShakeAction::startWithTarget(gb::Node* target) {
    gb::ActionInterval::startWithTarget(target);
    m_accumulator = 0;
    if (target) m_startPosition = target->getPosition();
}

void ShakeAction::update(float progress) {
    gb::Node* target = getTarget();
    if (!target) return;
    // The sum is of progress values, not seconds. With an interval of 0.5, progress 0.1, 0.2 and
    // 0.3 moves the node on the third call, by at most 0.3 of the strength.
    m_accumulator += progress;
    if (m_accumulator < m_interval) return;
    float dx = signedUnit() * m_strengthX * progress;
    float dy = signedUnit() * m_strengthY * progress;
    target->setPosition(m_startPosition + gb::Vec2(dx, dy));
    m_accumulator = 0;
}

void ShakeAction::stop() {
    // Restored before the base class stops, while the target is still at hand.
    if (gb::Node* target = getTarget()) target->setPosition(m_startPosition);
    gb::ActionInterval::stop();
}
