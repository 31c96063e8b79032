#pragma once
// Sprites of bubbles and their decorations, made from sprite-frame names.
// Until textured sprites exist a plain node that remembers its frame stands in,
// so positions, actions and the tree behave as they will with real sprites.
#include <string>

#include "engine/scene/Node.h"

namespace gb {
class FiniteTimeAction;
}

class BubbleSprite : public gb::Node {
  public:
    static BubbleSprite* createWithSpriteFrameName(const std::string& frameName);
    void setSpriteFrame(const std::string& frameName) { m_frameName = frameName; }
    const std::string& getSpriteFrameName() const { return m_frameName; }

  private:
    std::string m_frameName;
};

// A frame animation of `frames` frames named prefix + index + ".png".
gb::FiniteTimeAction* createFrameAnimation(const char* prefix, int frames, float delay);
