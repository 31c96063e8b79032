/*
 * Makes autoreleased nodes that carry a frame name, and actions that change that name step by
 * step.
 */
#include "BubbleSprite.h"

#include "engine/actions/Actions.h"

BubbleSprite* BubbleSprite::createWithSpriteFrameName(const std::string& frameName) {
    auto* sprite = new BubbleSprite();
    sprite->init();
    sprite->m_frameName = frameName;
    sprite->setContentSize(gb::Size{40.f, 40.f});
    sprite->setAnchorPoint(gb::Vec2{0.5f, 0.5f});
    sprite->autorelease();
    return sprite;
}

// Indices start at 0, so three frames end at index 2 and last three delays.
gb::FiniteTimeAction* createFrameAnimation(const char* prefix, int frames, float delay) {
    std::vector<gb::FiniteTimeAction*> steps;
    for (int i = 0; i < frames; ++i) {
        const std::string name = std::string(prefix) + std::to_string(i) + ".png";
        // The name is captured by value because the callback runs after this loop has ended.
        steps.push_back(gb::CallFuncN::create([name](gb::Node* node) {
            if (auto* sprite = dynamic_cast<BubbleSprite*>(node)) sprite->setSpriteFrame(name);
        }));
        steps.push_back(gb::DelayTime::create(delay));
    }
    return gb::Sequence::create(steps);
}
