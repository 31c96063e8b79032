#pragma once
// The pieces the editor draws: a level code as the board draws it (bubble,
// overlay, lock and chain art, the cat), text, boxes and buttons.
#include <string>

#include "engine/base/Types.h"

namespace gb {
class Node;
class LabelTTF;
}  // namespace gb

namespace EditorViews {

// The sprite frames and the cat's animation the drawing needs, loaded again
// when a level scene has let them go.
void loadArt();
// A node showing `code` as the board shows it, centred on its position, at
// the board's size (a bubble 48 points wide).
gb::Node* codeNode(int code);
gb::LabelTTF* text(const std::string& words, float size, gb::Color3B colour);
// A filled box with its bottom left corner at `origin`.
gb::Node* box(gb::Rect area, gb::Color4B colour);
// A box with its words centred.
gb::Node* button(gb::Rect area, const std::string& words, bool lit);

}  // namespace EditorViews
