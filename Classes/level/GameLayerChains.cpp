#include <algorithm>

#include "level/GameLayer.h"
#include "level/bubble.h"
#include "level/BubbleSprites.h"
#include "engine/base/Log.h"
#include "engine/sprites/Sprite.h"

namespace {

// How a lock's direction group (its tens digit) fans out into directions.
std::vector<int> directionsOfGroup(int group) {
    switch (group) {
        case 1:
            return {DIRECTION_RIGHT};
        case 2:
            return {DIRECTION_LEFT};
        case 3:
            return {DIRECTION_UP_RIGHT};
        case 4:
            return {DIRECTION_UP_LEFT};
        case 5:
            return {DIRECTION_DOWN_RIGHT};
        case 6:
            return {DIRECTION_DOWN_LEFT};
        case 7:
            return {DIRECTION_RIGHT, DIRECTION_LEFT};
        case 8:
            return {DIRECTION_UP_RIGHT, DIRECTION_DOWN_LEFT};
        case 9:
            return {DIRECTION_UP_LEFT, DIRECTION_DOWN_RIGHT};
        default:
            return {};
    }
}

// The line (code / 10) of the chain pieces that run along a direction.
int lineOfDirection(int direction) {
    switch (direction) {
        case DIRECTION_LEFT:
        case DIRECTION_RIGHT:
            return 111;
        case DIRECTION_UP_RIGHT:
        case DIRECTION_DOWN_LEFT:
            return 112;
        default:
            return 113;
    }
}

struct ChainArt {
    float rotation;
    gb::Vec2 armOffset;
    gb::Vec2 knobOffset;
    gb::Vec2 linkOffset;
};

ChainArt chainArtFor(int direction) {
    switch (direction) {
        case DIRECTION_RIGHT:
            return {0.f, {10.f, 0.f}, {20.f, 0.f}, {-10.f, 0.f}};
        case DIRECTION_LEFT:
            return {180.f, {-10.f, 0.f}, {20.f, 0.f}, {10.f, 0.f}};
        case DIRECTION_UP_RIGHT:
            return {-60.f, {5.f, 10.f}, {15.f, -2.f}, {-5.f, -10.f}};
        case DIRECTION_UP_LEFT:
            return {240.f, {-5.f, 10.f}, {15.f, 0.f}, {5.f, -10.f}};
        case DIRECTION_DOWN_RIGHT:
            return {60.f, {5.f, -10.f}, {15.f, 0.f}, {-5.f, 10.f}};
        default:
            return {120.f, {-5.f, -10.f}, {15.f, -2.f}, {5.f, 10.f}};  // down-left
    }
}

gb::Vec2 centreOf(gb::Node* node) {
    const gb::Size size = node->getContentSize();
    return gb::Vec2{size.width / 2, size.height / 2};
}

}  // namespace

void GameLayer::initChainBubbles() {
    for (int key : m_chainKeys) {
        auto it = m_bubbleStaticMap.find(key);
        if (it != m_bubbleStaticMap.end() && isLockCode(it->second->m_chainState)) initAChain(key);
    }
}

std::vector<int> GameLayer::getChainPieces(int key, int direction) const {
    std::vector<int> list{key};
    for (size_t i = 0; i < list.size(); ++i) {
        const int next = getNeighbourKey(list[i], direction, FILTER_CHAIN);
        if (next < 0) continue;
        auto it = m_bubbleStaticMap.find(next);
        if (it == m_bubbleStaticMap.end()) continue;
        if (!checkState(it->second->state, 0, FILTER_CHAIN, next)) continue;
        if (std::find(list.begin(), list.end(), next) == list.end()) list.push_back(next);
    }
    const int line = lineOfDirection(direction);
    list.erase(std::remove_if(list.begin(), list.end(),
                              [&](int k) { return m_bubbleStaticMap.at(k)->state / 10 != line; }),
               list.end());
    return list;
}

void GameLayer::initAChain(int key) {
    auto it = m_bubbleStaticMap.find(key);
    if (it == m_bubbleStaticMap.end()) return;
    bubble* lock = it->second;
    gb::log("m_bubbleStaticMap[%d]->m_chainState = %d", key, lock->m_chainState);
    if (lock->m_sprite) {
        if (lock->m_sprite->getParent())
            lock->m_sprite->getParent()->reorderChild(lock->m_sprite, -3);
        gb::Sprite* head = createFrameSprite("lock0.png");
        head->setPosition(centreOf(lock->m_sprite));
        lock->m_sprite->addChild(head, 10);
    }
    for (int direction : directionsOfGroup(lock->m_chainState / 10 - 100)) {
        decorateLock(lock, direction);
        const ChainArt art = chainArtFor(direction);
        const std::vector<int> pieces = getChainPieces(key, direction);
        for (size_t i = 0; i < pieces.size(); ++i) {
            bubble* piece = m_bubbleStaticMap.at(pieces[i]);
            if (!piece->m_sprite) continue;
            gb::Sprite* link = createFrameSprite("lock2.png");
            link->setRotation(art.rotation);
            link->setPosition(centreOf(piece->m_sprite) + art.linkOffset);
            piece->m_sprite->addChild(link);
            // Pieces of these lines overlap their upper neighbours; stack them.
            if (direction == DIRECTION_UP_LEFT || direction == DIRECTION_UP_RIGHT ||
                direction == DIRECTION_LEFT) {
                if (gb::Node* parent = piece->m_sprite->getParent())
                    parent->reorderChild(piece->m_sprite, static_cast<int>(i) - 20);
            }
        }
    }
}

void GameLayer::decorateLock(bubble* lock, int direction) {
    if (!lock->m_sprite) return;
    const ChainArt art = chainArtFor(direction);
    gb::Sprite* arm = createFrameSprite("lock1.png");
    arm->setRotation(art.rotation);
    arm->setPosition(centreOf(lock->m_sprite) + art.armOffset);
    lock->m_sprite->addChild(arm);
    gb::Sprite* knob = createFrameSprite("lock1_0.png");
    knob->setPosition(centreOf(arm) + art.knobOffset);
    arm->addChild(knob);
}

void GameLayer::unLockChain(int key) {
    auto it = m_bubbleStaticMap.find(key);
    if (it == m_bubbleStaticMap.end()) return;
    bubble* lock = it->second;
    gb::log("m_bubbleStaticMap[%d]->m_chainState = %d", key, lock->m_chainState);
    std::vector<int> freed{key};
    for (int direction : directionsOfGroup(lock->m_chainState / 10 - 100)) {
        for (int piece : getChainPieces(key, direction)) {
            gb::log("m_bubbleStaticMap[%d]->state = %d", piece, m_bubbleStaticMap.at(piece)->state);
            if (std::find(freed.begin(), freed.end(), piece) == freed.end()) freed.push_back(piece);
        }
    }
    for (int k : freed) {
        bubble* b = m_bubbleStaticMap.at(k);
        b->playUnlockAction(0.1f);
        b->state = b->state % 10;
        b->m_chainState = 0;
        b->setFilterTypeByState();
        gb::log("unlock m_bubbleStaticMap[%d]->state = %d", k, b->state);
    }
}
