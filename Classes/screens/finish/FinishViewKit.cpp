/*
 * Fills the labels and adds the moving art of the level-end views while tolerating what a layout
 * lacks: a null or differently typed widget is passed over, and an armature that cannot be made
 * comes back as null for the caller to test.
 */
#include "screens/finish/FinishViewKit.h"

#include "engine/animation/Armature.h"
#include "engine/base/Log.h"
#include "engine/sprites/Sprite.h"
#include "engine/sprites/SpriteFrameCache.h"
#include "engine/ui/UITextWidget.h"

namespace FinishViewKit {

void setText(gb::Widget* label, const std::string& text) {
    if (auto* text_widget = dynamic_cast<gb::UITextWidget*>(label)) text_widget->setText(text);
}

std::string textOf(const gb::Widget* label) {
    // The cast gives null for a null label as well as for another widget type, so both read as
    // empty text.
    auto* text_widget = dynamic_cast<const gb::UITextWidget*>(label);
    return text_widget ? text_widget->getStringValue() : std::string();
}

gb::Sprite* spriteNamed(const char* name) {
    if (gb::SpriteFrameCache::getInstance()->getSpriteFrameByName(name))
        return gb::Sprite::createWithSpriteFrameName(name);
    return gb::Sprite::create(name);
}

gb::Vec2 fromAnchor(const gb::Node* node, float dx, float dy) {
    // The anchor in points counts from the node's bottom left corner, as child positions do. A 100
    // by 40 node anchored at its middle gives (50, 20), so offsets 0 and -100 lead to (50, -80).
    gb::Vec2 anchor = node ? node->getAnchorPointInPoints() : gb::Vec2();
    return gb::Vec2(anchor.x + dx, anchor.y + dy);
}

gb::Node* playArmature(gb::Node* parent, const char* armature, const char* movement,
                       const gb::Vec2& position, float scale, int z) {
    if (!parent) return nullptr;
    gb::Armature* node = gb::Armature::create(armature);
    if (!node) return nullptr;
    node->getAnimation()->play(movement);
    node->setPosition(position);
    node->setScale(scale);
    parent->addChild(node, z);
    return node;
}

}  // namespace FinishViewKit
