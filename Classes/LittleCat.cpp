/*
 * Gives a new cat a random idle time, then builds its placed and tagged node on request.
 */
#include "LittleCat.h"

#include <cstdlib>

#include "engine/scene/Node.h"

LittleCat::LittleCat() {
    // lrand48 yields 0 to 2^31 - 1, so u lies between -1 and 1 and the timer between 5 and 11; u =
    // 0.5 gives 9.5.
    const float u = static_cast<float>(lrand48()) / 2147483648.f * 2.f - 1.f;
    m_idleTimer = 8.f + u * 3.f;
}

LittleCat::~LittleCat() = default;

gb::Node* LittleCat::initCat(CAT_TYPE type, int key, gb::Vec2 position, int tag) {
    m_landed = false;
    if (m_armature) m_armature->removeFromParentAndCleanup(true);
    // The skeletal "pet_012" animation takes this node's place once it exists.
    m_armature = gb::Node::create();
    m_armature->setTag(tag);
    m_armature->setPosition(position);
    m_armature->setScale(0.8f);
    m_key = key;
    m_position = position;
    (void)type;
    return m_armature;
}
