/*
 * Makes the nodes the editor's screen is composed of: the picture of a level code, text, filled
 * boxes and buttons. loadArt() has to run before codeNode() can find its frames and its armature;
 * the other helpers need no art of their own.
 */
#include "screens/editor/EditorViews.h"

#include "board/Board.h"
#include "board/BubbleCodes.h"
#include "engine/animation/Armature.h"
#include "engine/animation/ArmatureDataManager.h"
#include "engine/labels/LabelTTF.h"
#include "engine/scene/Layer.h"
#include "engine/sprites/Sprite.h"
#include "engine/sprites/SpriteFrameCache.h"
#include "level/BubbleSprites.h"

namespace EditorViews {

void loadArt() {
    gb::SpriteFrameCache* frames = gb::SpriteFrameCache::getInstance();
    for (const char* list : {"res/bubbles.plist", "game_ui.plist"})
        frames->addSpriteFramesWithFile(list);
    gb::ArmatureDataManager::getInstance()->addArmatureFile("pet_012/pet_012.ExportJson");
}

// Decodes the code and stacks the parts on one node, so a caller can move and scale them together.
// A code of 0 or less gives an empty node, not null.
gb::Node* codeNode(int code) {
    gb::Node* node = gb::Node::create();
    if (code <= 0) return node;
    const LevelCell cell = decodeLevelCode(code);
    gb::Sprite* sprite = createBubbleSprite(cell.spriteNumber);
    node->addChild(sprite);
    if (cell.overlay) {
        gb::Sprite* overlay = createFrameSprite(cell.overlay);
        // A child is placed from its parent's lower left corner, so this anchor makes the two
        // corners meet.
        overlay->setAnchorPoint(gb::Vec2{0.f, 0.f});
        sprite->addChild(overlay);
    }
    if (isLockCode(code)) {
        addLockHead(sprite);
        // The division drops the last digit, so 1020 to 1029 would all give group 2.
        for (int direction : directionsOfLockGroup(code / 10 - 100)) addLockArm(sprite, direction);
    } else if (code >= kFirstLinkedPiece && isChainPieceCode(code)) {
        // The line a piece belongs to: 1 across, 2 rising, 3 falling.
        const int line = code / 10 - 110;
        addChainLink(sprite, line == 1   ? DIRECTION_RIGHT
                             : line == 2 ? DIRECTION_UP_RIGHT
                                         : DIRECTION_UP_LEFT);
    }
    if (cell.hasCat) {
        // Without the armature the bubble is still returned, just without its cat.
        if (gb::Armature* cat = gb::Armature::create("pet_012")) {
            cat->setScale(0.8f);
            cat->getAnimation()->play("idle");
            node->addChild(cat, 1);
        }
    }
    return node;
}

gb::LabelTTF* text(const std::string& words, float size, gb::Color3B colour) {
    gb::LabelTTF* label = gb::LabelTTF::create(words, "DejaVu Sans", size);
    label->setColor(colour);
    return label;
}

// The area's origin is the box's lower left corner, in the parent's units.
gb::Node* box(gb::Rect area, gb::Color4B colour) {
    gb::LayerColor* layer = gb::LayerColor::create(colour, area.size.width, area.size.height);
    layer->setPosition(area.origin);
    return layer;
}

gb::Node* button(gb::Rect area, const std::string& words, bool lit) {
    gb::Node* node =
        box(area, lit ? gb::Color4B(250, 200, 60, 255) : gb::Color4B(60, 90, 150, 255));
    gb::LabelTTF* label =
        text(words, 15, lit ? gb::Color3B(40, 30, 10) : gb::Color3B(255, 255, 255));
    // Measured from the box's own corner, since the label is its child.
    label->setPosition(gb::Vec2{area.size.width / 2, area.size.height / 2});
    node->addChild(label);
    return node;
}

}  // namespace EditorViews
