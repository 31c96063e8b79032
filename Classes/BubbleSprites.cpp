/*
 * Turns bubble codes and frame names into sprites, and builds frame animations as one sequence of
 * alternating callbacks and delays. Code 7, for instance, becomes bubble_7.png before its sprite
 * is created.
 */
#include "BubbleSprites.h"

#include <cstdio>
#include <vector>

#include "engine/actions/Actions.h"
#include "engine/sprites/Sprite.h"
#include "engine/sprites/SpriteFrameCache.h"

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

gb::FiniteTimeAction* createFrameAnimation(const char* prefix, int frames, float delay) {
    std::vector<gb::FiniteTimeAction*> steps;
    for (int i = 0; i < frames; ++i) {
        const std::string name = std::string(prefix) + std::to_string(i) + ".png";
        // The lambda keeps its own copy of name, because it runs after this loop iteration has
        // ended.
        steps.push_back(gb::CallFuncN::create([name](gb::Node* node) {
            auto* sprite = dynamic_cast<gb::Sprite*>(node);
            gb::SpriteFrame* frame =
                gb::SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
            if (sprite && frame) sprite->setSpriteFrame(frame);
        }));
        // Every frame is followed by a delay, the last one too, so 4 frames at 0.1 take 0.4
        // seconds.
        steps.push_back(gb::DelayTime::create(delay));
    }
    return gb::Sequence::create(steps);
}
