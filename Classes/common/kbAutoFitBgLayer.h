#pragma once
// Stretches a background along one axis so that it fills the screen whatever
// its aspect ratio.
namespace gb {
class Sprite;
}

class kbAutoFitBgLayer {
  public:
    static gb::Sprite* adjustScreenBgSprite(gb::Sprite* sprite);
    static gb::Sprite* getScreenBgSpriteN(const char* file);
};
