#pragma once
// A button pressed by a key or a gamepad instead of a finger: a widget hears what a
// finger lifted on it would say, a menu item is activated as its menu does on release.
// Only buttons that would take a touch now count: shown, enabled, taking touches.
namespace gb {

class Node;

bool canTapByKey(const Node* node);
// False (and nothing happens) when the node cannot take the tap.
bool tapByKey(Node* node);

}  // namespace gb
