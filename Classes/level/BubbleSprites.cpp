/*
 * Builds bubble sprites by frame name and assembles locks and chains from small child sprites.
 * Lock arms and chain links share one table of angles and offsets by direction, so the two ends of
 * a chain line up. The sprites passed in must not be null, as their size is read to find the
 * centre.
 */
#include "level/BubbleSprites.h"

#include <cstdio>
#include <memory>

#include "engine/actions/Actions.h"
#include "engine/sprites/Animation.h"
#include "engine/sprites/Sprite.h"
#include "board/BubbleCodes.h"

namespace {

// Offsets are in points from a sprite's centre. The link's offset is the arm's negated, so the two
// reach toward each other. The knob is a child of the arm and turns with it, which is why its x is
// positive even for left.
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
        // Any value not listed above also gets the down-left art.
        default:
            return {120.f, {-5.f, -10.f}, {15.f, -2.f}, {5.f, 10.f}};  // down-left
    }
}

gb::Vec2 centreOf(gb::Node* node) {
    const gb::Size size = node->getContentSize();
    return gb::Vec2{size.width / 2, size.height / 2};
}

}  // namespace

std::string bubbleFrameName(int code) {
    // The longest int takes 11 characters, so the name needs at most 23 bytes with its end mark.
    char name[32];
    std::snprintf(name, sizeof(name), "bubble_%d.png", code);
    return name;
}

gb::Sprite* createBubbleSprite(int code) {
    return gb::Sprite::createWithSpriteFrameName(bubbleFrameName(code));
}

gb::Sprite* createFrameSprite(const std::string& frameName) {
    return gb::Sprite::createWithSpriteFrameName(frameName);
}

gb::FiniteTimeAction* framesStep(gb::Animation* animation) {
    if (!animation) return gb::DelayTime::create(0.f);
    // The extra reference keeps the animation alive until the sequence reaches this step; the
    // deleter gives it back when the last copy of the callback goes.
    animation->retain();
    std::shared_ptr<gb::Animation> held(animation, [](gb::Animation* a) { a->release(); });
    // The callback takes no time itself, so the delay holds the sequence: 0.5 s played twice waits
    // 1 s.
    const float length = animation->getDuration() * static_cast<float>(animation->getLoops());
    return gb::Sequence::create(gb::CallFuncN::create([held](gb::Node* node) {
                                    if (gb::Animate* frames = gb::Animate::create(held.get()))
                                        node->runAction(frames);
                                }),
                                gb::DelayTime::create(length), nullptr);
}

void addLockHead(gb::Sprite* lockSprite) {
    gb::Sprite* head = createFrameSprite("lock0.png");
    head->setPosition(centreOf(lockSprite));
    // The z of 10 keeps the head above the arms, which are added after it.
    lockSprite->addChild(head, 10);
}

void addLockArm(gb::Sprite* lockSprite, int direction) {
    const ChainArt art = chainArtFor(direction);
    gb::Sprite* arm = createFrameSprite("lock1.png");
    arm->setRotation(art.rotation);
    arm->setPosition(centreOf(lockSprite) + art.armOffset);
    lockSprite->addChild(arm);
    gb::Sprite* knob = createFrameSprite("lock1_0.png");
    knob->setPosition(centreOf(arm) + art.knobOffset);
    arm->addChild(knob);
}

// Each call adds another link, so call it once for a piece and direction.
void addChainLink(gb::Sprite* pieceSprite, int direction) {
    const ChainArt art = chainArtFor(direction);
    gb::Sprite* link = createFrameSprite("lock2.png");
    link->setRotation(art.rotation);
    link->setPosition(centreOf(pieceSprite) + art.linkOffset);
    pieceSprite->addChild(link);
}
