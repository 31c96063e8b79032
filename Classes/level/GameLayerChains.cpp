#include "level/GameLayer.h"
#include "level/bubble.h"
#include "level/BubbleSprites.h"
#include "engine/base/Log.h"
#include "engine/sprites/Sprite.h"

namespace {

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
    for (int key : m_board.chainKeys()) {
        if (isLockCode(bubbleAt(key)->m_chainState)) initAChain(key);
    }
}

std::vector<int> GameLayer::getChainPieces(int key, int direction) const {
    return m_board.chainPiecesOf(key, direction);
}

void GameLayer::initAChain(int key) {
    bubble* lock = bubbleAt(key);
    if (!lock) return;
    gb::log("m_bubbleStaticMap[%d]->m_chainState = %d", key, lock->m_chainState);
    if (lock->m_sprite) {
        if (lock->m_sprite->getParent())
            lock->m_sprite->getParent()->reorderChild(lock->m_sprite, -3);
        gb::Sprite* head = createFrameSprite("lock0.png");
        head->setPosition(centreOf(lock->m_sprite));
        lock->m_sprite->addChild(head, 10);
    }
    for (int direction : directionsOfLockGroup(lock->m_chainState / 10 - 100)) {
        decorateLock(lock, direction);
        const ChainArt art = chainArtFor(direction);
        const std::vector<int> pieces = getChainPieces(key, direction);
        for (size_t i = 0; i < pieces.size(); ++i) {
            bubble* piece = bubbleAt(pieces[i]);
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
    // The lock's chains fall off: the lock and its pieces break their chains.
    for (int k : m_board.unlockAt(key)) bubbleAt(k)->playUnlockAction(0.1f);
}
