#pragma once
// Sprites of bubbles and their decorations, made from sprite-frame names.
// A frame that is not loaded gives an empty sprite (and the engine's log
// line), so the board and its animations work the same without art.
#include <string>

namespace gb {
class Animation;
class FiniteTimeAction;
class Sprite;
}  // namespace gb

// "bubble_%d.png" with the code.
std::string bubbleFrameName(int code);

// The sprite of a bubble code; never null.
gb::Sprite* createBubbleSprite(int code);

// A sprite showing the named frame; never null.
gb::Sprite* createFrameSprite(const std::string& frameName);

// A lock's head, one arm of it (a Direction), and the link a chain piece of
// that direction shows, on the bubbles' sprites.
void addLockHead(gb::Sprite* lockSprite);
void addLockArm(gb::Sprite* lockSprite, int direction);
void addChainLink(gb::Sprite* pieceSprite, int direction);

// A step of an action sequence that plays a frame animation on the sequence's
// sprite and lasts as long as it. The animation runs as an action of its own:
// nested in a sequence it would stay on its first frame, since it counts its
// frames from the time it has been stepped itself.
gb::FiniteTimeAction* framesStep(gb::Animation* animation);
