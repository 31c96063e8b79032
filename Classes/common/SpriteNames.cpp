/*
 * Asks the frame cache first and turns to an image file only when no frame has the name.
 */
#include "common/SpriteNames.h"

#include "engine/sprites/Sprite.h"
#include "engine/sprites/SpriteFrameCache.h"

bool SpriteNames::isFrame(const std::string& name) {
    return gb::SpriteFrameCache::getInstance()->getSpriteFrameByName(name) != nullptr;
}

gb::Sprite* SpriteNames::sprite(const std::string& name) {
    if (isFrame(name)) return gb::Sprite::createWithSpriteFrameName(name);
    return gb::Sprite::create(name);
}
