#pragma once
// The keys the game takes, by what they mean rather than where they sit: a keyboard and
// a gamepad both produce them (the backend maps its own buttons), scripts and recordings
// name them, and layers receive them through the key dispatcher.
#include <string>

namespace gb {

enum class Key {
    Back,       // the phone's back key, Escape, a gamepad's B
    Left,       // turn the aim left; on screens move the focus left
    Right,      // turn the aim right; on screens move the focus right
    Up,         // fires in a level; on screens moves the focus up
    FocusUp,    // moves the focus up, never fires (a gamepad's up)
    FocusDown,  // moves the focus down
    FineLeft,   // turn the aim by a fine step
    FineRight,
    Fire,      // fire; on screens tap the focused button
    Confirm,   // tap the focused button
    Swap,      // swap the cannon's two bubbles
    Lantern1,  // the four lanterns, left to right
    Lantern2,
    Lantern3,
    Lantern4,
    AnimalPower,  // the animal's power
    Pause,        // open the pause popup
    // The level editor's tools (the map's way into it is Edit).
    Edit,        // on the map open the editor; in it choose the eraser
    Undo,        // Ctrl+Z
    Redo,        // Ctrl+Y, Ctrl+Shift+Z
    Save,        // Ctrl+S
    Test,        // play the edited board (T)
    Prove,       // prove it with the bot (B)
    Erase,       // erase the cell under the pointer (Delete, Backspace)
    NextColour,  // the colour the coloured tools place (C)
    Raise,       // the chosen field one step up (+ or =)
    Lower,       // one step down (-)
};
enum class KeyPhase { Pressed, Released };

// The names scripts and recordings use ("left", "fire", ...).
const char* keyName(Key key);
bool keyFromName(const std::string& name, Key& key);

}  // namespace gb
