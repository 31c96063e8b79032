#pragma once
// Small pieces the level-end views share: label texts, sprites from a sheet or
// a file, armatures placed on a widget, and the click rule of their buttons.
#include <string>

namespace gb {
class Node;
class Sprite;
class Vec2;
class Widget;
}  // namespace gb

namespace FinishViewKit {

// Sets the text of a label widget; other widgets and null are left alone.
void setText(gb::Widget* label, const std::string& text);
std::string textOf(const gb::Widget* label);
// A sprite from the frame cache, else from the file of that name; null when neither.
gb::Sprite* spriteNamed(const char* name);
// The point `offset` away from the node's anchor, in the node's own space: the
// views' art places things relative to a widget's anchor, while children sit
// relative to its corner.
gb::Vec2 fromAnchor(const gb::Node* node, float dx, float dy);
// An armature playing `movement`, added to `parent`; null (logged) when the
// armature is not loaded.
gb::Node* playArmature(gb::Node* parent, const char* armature, const char* movement,
                       const gb::Vec2& position, float scale, int z);

}  // namespace FinishViewKit
