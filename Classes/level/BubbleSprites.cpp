#include "level/BubbleSprites.h"

#include <cstdio>
#include <memory>

#include "engine/actions/Actions.h"
#include "engine/sprites/Animation.h"
#include "engine/sprites/Sprite.h"

std::string bubbleFrameName(int code) {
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
    animation->retain();
    std::shared_ptr<gb::Animation> held(animation, [](gb::Animation* a) { a->release(); });
    const float length = animation->getDuration() * static_cast<float>(animation->getLoops());
    return gb::Sequence::create(gb::CallFuncN::create([held](gb::Node* node) {
                                    if (gb::Animate* frames = gb::Animate::create(held.get()))
                                        node->runAction(frames);
                                }),
                                gb::DelayTime::create(length), nullptr);
}
