/*
 * Keeps up to two bubbles, one in the gun and one waiting, and hands ownership on by moving unique
 * pointers, so a bubble sits in one place at a time. In a refill reload goes before loadNext, as
 * it moves the waiting bubble into the gun and so empties the place loadNext fills. Both need
 * attach first, since new bubbles take the layer and the wall body from it. Bubbles the queue
 * discards lose their body and sprite before the object is freed.
 */
#include "level/CannonQueue.h"

#include <utility>

#include "level/BubbleSprites.h"
#include "level/bubble.h"
#include "engine/actions/Actions.h"
#include "engine/sprites/Sprite.h"

namespace {

void dropQueueBubble(std::unique_ptr<bubble> b) {
    if (!b) return;
    b->removeB2Body();
    b->removeSprite();
}

}  // namespace

void CannonQueue::attach(gb::Node* layer, CannonHooks hooks) {
    m_layer = layer;
    m_hooks = std::move(hooks);
}

int CannonQueue::gunCode() const {
    return m_gun ? m_gun->state : 0;
}

// A code of 0 or less gives a bubble with no sprite and no body, which is why other methods test
// those pointers before using them.
std::unique_ptr<bubble> CannonQueue::makeBubble(int code, gb::Vec2 spot) const {
    auto b = std::make_unique<bubble>();
    b->m_staticPosition = spot;
    b->m_position = spot;
    b->state = code;
    b->setFilterTypeByState();
    if (code > 0) {
        gb::Sprite* sprite = createBubbleSprite(code);
        sprite->setVisible(true);
        m_layer->addChild(sprite, 2);
        b->addSprite(sprite);
        b->addB2Body(true);
        b->addB2Joint(m_hooks.wallBody());
        b->update(0.f);
    }
    return b;
}

int CannonQueue::forcedOrDrawn(bool& forcedUsed, int forcedCode) {
    // Forced code 0 means nothing is forced, and the flag then stays unset. Each caller passes its
    // own flag, so the first and second forced bubbles are used up separately.
    if (forcedUsed || forcedCode == 0) return m_hooks.drawColour();
    forcedUsed = true;
    return forcedCode;
}

bool CannonQueue::reload(int movesLeft, int forcedFirst) {
    // A waiting bubble moves up whatever movesLeft says; the limit below applies only to making a
    // new one. With one move left and nothing waiting, the old gun bubble stays.
    if (m_next) {
        dropQueueBubble(std::move(m_gun));
        m_gun = std::move(m_next);
        if (m_gun->m_sprite) m_gun->m_sprite->setVisible(true);
        m_gun->m_staticPosition = kGunSpot;
        if (m_gun->m_body) m_gun->addB2Joint(m_hooks.wallBody());
        return true;
    }
    if (movesLeft <= 1) return false;
    dropQueueBubble(std::move(m_gun));  // the colour draw must not see it
    const int code = forcedOrDrawn(m_firstForcedUsed, forcedFirst);
    m_gun = makeBubble(code, kGunSpot);
    return true;
}

void CannonQueue::loadNext(int movesLeft, int forcedSecond) {
    if (m_next || movesLeft <= 1) return;
    const int code = forcedOrDrawn(m_secondForcedUsed, forcedSecond);
    m_next = makeBubble(code, kNextSpot);
    if (gb::Sprite* sprite = m_next->m_sprite) {
        sprite->setScale(0.1f);
        sprite->runAction(gb::Sequence::create(gb::ScaleTo::create(0.1f, 1.1f),
                                               gb::ScaleTo::create(0.1f, 1.f), nullptr));
    }
}

void CannonQueue::replaceGun(int code) {
    dropQueueBubble(std::move(m_gun));
    m_gun = makeBubble(code, kGunSpot);
}

bool CannonQueue::canSwapGun() const {
    return m_gun && m_gun->state <= 8;
}

bool CannonQueue::swapBubbles() {
    if (!m_next) return false;
    // A gun bubble must be loaded, which canSwapGun also tests. Both springs come off before the
    // exchange and are made again once the new homes are set.
    m_gun->removeB2Joint();
    m_next->removeB2Joint();
    std::unique_ptr<bubble> previousGun = std::move(m_gun);
    m_gun = std::move(m_next);
    m_next = std::move(previousGun);
    m_gun->m_staticPosition = kGunSpot;
    m_next->m_staticPosition = kNextSpot;
    if (m_gun->m_body) m_gun->addB2Joint(m_hooks.wallBody());
    if (m_next->m_body) m_next->addB2Joint(m_hooks.wallBody());
    return true;
}

std::unique_ptr<bubble> CannonQueue::releaseGun() {
    // Moving out leaves the place null, so gunCode then gives 0.
    return std::move(m_gun);
}

std::unique_ptr<bubble> CannonQueue::releaseNext() {
    return std::move(m_next);
}

void CannonQueue::dropBubbles() {
    dropQueueBubble(std::move(m_next));
    dropQueueBubble(std::move(m_gun));
}

void CannonQueue::dropGun() {
    dropQueueBubble(std::move(m_gun));
}

void CannonQueue::resetForLevel() {
    m_firstForcedUsed = false;
    m_secondForcedUsed = false;
}

void CannonQueue::setBubblesVisible(bool visible) {
    if (m_gun && m_gun->m_sprite) m_gun->m_sprite->setVisible(visible);
    if (m_next && m_next->m_sprite) m_next->m_sprite->setVisible(visible);
}

void CannonQueue::updateBubbles(float dt) {
    if (m_gun) m_gun->update(dt);
    if (m_next) m_next->update(dt);
}

void CannonQueue::gunToHome() {
    if (m_gun) m_gun->setBubbleToStaticPosition();
}

void CannonQueue::removeSwapHint() {
    if (m_swapHint) m_swapHint->removeFromParentAndCleanup(true);
    m_swapHint = nullptr;
}
