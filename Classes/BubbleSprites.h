#pragma once
// Sprites of bubbles and their decorations, made from sprite-frame names.
// A frame that is not loaded gives an empty sprite (and the engine's log
// line), so the board and its animations work the same without art.
#include <string>

namespace gb {
class FiniteTimeAction;
class Sprite;
}  // namespace gb

// "bubble_%d.png" with the code.
std::string bubbleFrameName(int code);

// The sprite of a bubble code; never null.
gb::Sprite* createBubbleSprite(int code);

// A sprite showing the named frame; never null.
gb::Sprite* createFrameSprite(const std::string& frameName);

// Plays the frames prefix + 0 .. prefix + (frames - 1) + ".png", `delay`
// seconds each, on the sprite that runs it. Frames are looked up as they are
// shown; a missing one keeps the previous frame for its time.
gb::FiniteTimeAction* createFrameAnimation(const char* prefix, int frames, float delay);
