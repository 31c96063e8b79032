#pragma once
// What the running scene shows: its popups are its children under the fixed
// tags of PopupTags.h, so anyone can ask without the controller that adds them.
namespace gb {
class Node;
}

// The running scene's child with the tag, or null (also with no scene).
gb::Node* runningSceneChild(int tag);
// A child tagged kOtherViewFirst..kOtherViewLast: a popup that takes the back
// key itself.
bool runningSceneShowsOtherView();
