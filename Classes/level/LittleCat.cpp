/*
 * Drives one cat's armature from hanging on a bubble, through the jump and the fall, to sitting on
 * the ground. Movements follow one another in two ways: the action sequence of playDownAction
 * starts "rescue" and "land", and playArmatureAnimEnd picks the next movement when one completes.
 * m_landed turns true only when "land" has completed, and it gates the reactions playFly, beHigh
 * and stopHigh. The cat retains its armature, so the pointer stays valid whether or not the node
 * is in a scene.
 */
#include "level/LittleCat.h"

#include <cstdlib>

#include "engine/actions/Actions.h"
#include "engine/animation/Armature.h"

namespace {

// Uniform in [-1, 1).
float signedUnit() {
    return static_cast<float>(lrand48()) / 2147483648.f * 2.f - 1.f;
}

// Seconds until the next fidget, from 5 to 11: 8 plus or minus up to 3.
float nextFidget() {
    return 8.f + signedUnit() * 3.f;
}

}  // namespace

LittleCat::LittleCat() {
    m_idleTimer = nextFidget();
}

LittleCat::~LittleCat() {
    if (!m_armature) return;
    // The node stays with the scene graph; it must not call back into a cat
    // that is gone.
    m_armature->getAnimation()->setMovementEventCallback(nullptr);
    m_armature->stopAllActions();
    m_armature->release();
}

gb::Node* LittleCat::initCat(CAT_TYPE type, int key, gb::Vec2 position, int tag) {
    m_landed = false;
    // The old armature goes first, so a failed create below leaves the cat without any node.
    removeCat();
    m_key = key;
    m_position = position;
    gb::Armature* armature = gb::Armature::create("pet_012");
    if (!armature) return nullptr;
    m_armature = armature;
    m_armature->retain();
    m_armature->setTag(tag);
    m_armature->setPosition(position);
    m_armature->setScale(0.8f);
    m_armature->getAnimation()->setMovementEventCallback(
        [this](gb::Armature* a, gb::MovementEventType t, const std::string& movement) {
            playArmatureAnimEnd(a, t, movement);
        });
    play(type == CAT_RESCUE ? "rescue" : "idle");
    return m_armature;
}

void LittleCat::removeCat() {
    if (!m_armature) return;
    // Cleared before the node is taken down, so no movement event reaches the cat during removal;
    // the release comes last because the calls above still need the armature.
    m_armature->getAnimation()->setMovementEventCallback(nullptr);
    m_armature->removeFromParentAndCleanup(true);
    m_armature->release();
    m_armature = nullptr;
}

void LittleCat::play(const char* movement) {
    if (m_armature) m_armature->getAnimation()->play(movement);
}

void LittleCat::update(float dt) {
    if (!m_armature) return;
    m_idleTimer -= dt;
    if (m_idleTimer < 0.f) {
        m_armature->getAnimation()->stop();
        const float r = static_cast<float>(lrand48()) / 2147483648.f;
        // About 60 percent of the fidgets are "struggle", the rest "cry".
        play(r > 0.4f ? "struggle" : "cry");
        m_idleTimer = nextFidget();
    }
    // Overrides the position on each call, so it would fight the moves of playDownAction if both
    // ran at once.
    m_armature->setPosition(m_position);
}

// CatGround is passed by value but holds references, so moving a spot from free to used changes
// the caller's lists, and the next cat does not draw the same free spot.
gb::Vec2 LittleCat::getDownPoint(CatGround ground) {
    gb::Vec2 point;
    if (!ground.free.empty()) {
        const size_t i = static_cast<size_t>(lrand48()) % ground.free.size();
        point = ground.free[i];
        ground.free.erase(ground.free.begin() + static_cast<long>(i));
        ground.used.push_back(point);
    } else if (!ground.used.empty()) {
        // More cats than spots: it sits beside one that is taken.
        const size_t i = static_cast<size_t>(lrand48()) % ground.used.size();
        // A taken spot at x 200 gives 186 or 214; the shifted point itself is not added to the
        // used list.
        const float side = lrand48() % 2 == 0 ? -1.f : 1.f;
        point = ground.used[i] + gb::Vec2{side * kShiftOnTakenSpot, 0.f};
    } else {
        // No ground at all (a board without a level start): straight down.
        point = gb::Vec2{m_position.x, 120.f};
    }
    // Lower spots draw in front.
    if (m_armature) m_armature->setLocalZOrder(static_cast<int>(80.f - point.y) + 100);
    // A spot at y 60 gives order 120 and one at y 90 gives 90. The extra 100 lifts the cat while
    // it falls; playSound takes it off at landing.
    return point;
}

void LittleCat::playDownAction(float delay, CatGround ground) {
    if (!m_armature) return;
    const gb::Vec2 spot = getDownPoint(ground);
    play("idle");
    const gb::Vec2 jump = m_position + gb::Vec2{0.f, 25.f};
    const gb::Vec2 d = m_position - spot;
    // The fall takes the distance at 170 to 230 units a second, so 400 units last about 1.7 to 2.4
    // s. A spot that is not below the cat gives 0, an instant move.
    const float fall = d.y > 0.f ? d.length() / (200.f + signedUnit() * 30.f) : 0.f;
    m_armature->runAction(gb::Sequence::create(
        gb::DelayTime::create(delay), gb::CallFunc::create([this] { playRes(); }),
        gb::EaseOut::create(gb::MoveTo::create(0.2f, jump), 2.f),
        gb::EaseIn::create(gb::MoveTo::create(fall, spot), 2.f),
        gb::CallFunc::create([this] { playSound(); }), gb::DelayTime::create(0.6f), nullptr));
}

void LittleCat::playRes() {
    play("rescue");
}

void LittleCat::playSound() {
    if (!m_armature) return;
    play("land");
    m_armature->setLocalZOrder(m_armature->getLocalZOrder() - 100);
}

void LittleCat::playAnimEnd() {
    removeCat();
}

void LittleCat::playArmatureAnimEnd(gb::Armature*, gb::MovementEventType type,
                                    const std::string& movement) {
    // Movements not named below, such as "idle" or "jump", lead to nothing further here.
    if (type != gb::MovementEventType::Complete) return;
    if (movement == "rescue") {
        play("fall");
    } else if (movement == "land") {
        play("idle2");
        m_landed = true;
    } else if (movement == "fly") {
        // m_high outlasts the "fly" movement, so a cat that was jumping goes back to jumping.
        play(m_high ? "jump" : "idle2");
    }
}

void LittleCat::playFly() {
    if (m_landed) play("fly");
}

void LittleCat::beHigh() {
    if (!m_landed) return;
    m_high = true;
    play("jump");
}

void LittleCat::stopHigh() {
    if (!m_landed) return;
    m_high = false;
    play("idle2");
}
