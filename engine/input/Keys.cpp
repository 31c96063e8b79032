/*
 * Translates between keys and their script names through one table that both functions search from
 * the top, so a name written by keyName reads back as the same key.
 */
#include "engine/input/Keys.h"

namespace gb {
namespace {

// Each enumerator of Key has one row here; a new key needs its own, or keyName calls it "back" and
// keyFromName can't find it.
const struct {
    Key key;
    const char* name;
} kKeyNames[] = {
    {Key::Back, "back"},
    {Key::Left, "left"},
    {Key::Right, "right"},
    {Key::Up, "up"},
    {Key::FocusUp, "focus-up"},
    {Key::FocusDown, "focus-down"},
    {Key::FineLeft, "fine-left"},
    {Key::FineRight, "fine-right"},
    {Key::Fire, "fire"},
    {Key::Confirm, "confirm"},
    {Key::Swap, "swap"},
    {Key::Lantern1, "lantern-1"},
    {Key::Lantern2, "lantern-2"},
    {Key::Lantern3, "lantern-3"},
    {Key::Lantern4, "lantern-4"},
    {Key::AnimalPower, "animal-power"},
    {Key::Pause, "pause"},
    {Key::Edit, "edit"},
    {Key::Undo, "undo"},
    {Key::Redo, "redo"},
    {Key::Save, "save"},
    {Key::Test, "test"},
    {Key::Prove, "prove"},
    {Key::Erase, "erase"},
    {Key::NextColour, "next-colour"},
    {Key::Raise, "raise"},
    {Key::Lower, "lower"},
};

}  // namespace

const char* keyName(Key key) {
    for (const auto& entry : kKeyNames)
        if (entry.key == key) return entry.name;
    return "back";
}

bool keyFromName(const std::string& name, Key& key) {
    for (const auto& entry : kKeyNames)
        if (name == entry.name) {
            key = entry.key;
            return true;
        }
    // An unknown name leaves the caller's key as it was.
    return false;
}

}  // namespace gb
