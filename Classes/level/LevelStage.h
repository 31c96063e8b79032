#pragma once
// The level's fixed scenery around the board: the line at the board's top, the
// cannon's corner (the gun and next-bubble points, the swap button, the seat and
// the moves label), the ambient particles and the bubbles' sprite batch. Built
// once with the level; the level keeps the pointers and moves or fills them.
#include <functional>

#include "engine/base/Types.h"

namespace gb {
class Animation;
class LabelBMFont;
class MenuItemSprite;
class Node;
class Ref;
class Sprite;
class SpriteBatchNode;
}  // namespace gb

struct CannonCorner {
    gb::Sprite* topLine = nullptr;
    gb::Node* gunPoint = nullptr;
    gb::Node* nextPoint = nullptr;
    gb::MenuItemSprite* swapButton = nullptr;
    gb::Node* seat = nullptr;
    gb::LabelBMFont* movesLabel = nullptr;
};

// Adds the top line and the cannon's corner to `parent`; a tap on the swap
// button calls `onSwap`.
CannonCorner buildCannonCorner(gb::Node* parent, gb::Vec2 gun, gb::Vec2 next,
                               std::function<void(gb::Ref*)> onSwap);

struct StageDecor {
    gb::Animation* bombBlast = nullptr;  // retained: release it with the level
    gb::SpriteBatchNode* bubbleBatch = nullptr;
};

// Adds the ambient particles and the bubbles' batch to `parent` and makes the
// bomb's blast animation.
StageDecor buildStageDecor(gb::Node* parent);
