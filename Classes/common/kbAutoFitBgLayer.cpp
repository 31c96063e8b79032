/*
 * Centres a background and stretches the axis that falls short of the frame's aspect ratio.
 */
#include "common/kbAutoFitBgLayer.h"

#include "engine/director/Director.h"
#include "engine/sprites/Sprite.h"

gb::Sprite* kbAutoFitBgLayer::adjustScreenBgSprite(gb::Sprite* sprite) {
    if (!sprite) return nullptr;
    auto* director = gb::Director::getInstance();
    gb::Size win = director->getWinSize();
    gb::Size frame = director->getFrameSize();
    sprite->setPosition(gb::Vec2(win.width / 2, win.height / 2));
    gb::Size size = sprite->getContentSize();
    if (frame.width <= 0 || frame.height <= 0 || size.width <= 0 || size.height <= 0) return sprite;
    // A 640 x 960 sprite on a 640 x 1280 frame gives 1 and 0.75, so the height is scaled by 1.33
    // and the width is left alone.
    float rw = size.width / frame.width;
    float rh = size.height / frame.height;
    if (rw > rh)
        sprite->setScaleY(rw / rh);
    else
        sprite->setScaleX(rh / rw);
    return sprite;
}

gb::Sprite* kbAutoFitBgLayer::getScreenBgSpriteN(const char* file) {
    return adjustScreenBgSprite(gb::Sprite::create(file));
}
