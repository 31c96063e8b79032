/*
 * Translates between palette rows and level codes in both directions, using one table. A row is
 * known elsewhere by its index, so paletteCode turns a chosen row and colour into a code, and
 * paletteEntryOf finds the row and colour again.
 */
#include "editing/EditorPalette.h"

#include "board/BubbleCodes.h"

const std::vector<PaletteEntry>& paletteEntries() {
    // Built on the first call and kept, so the returned reference stays valid. Order matters:
    // EditorSession starts at index 1, the plain colour row.
    static const std::vector<PaletteEntry> entries = {
        {"eraser", 0, false},
        {"colour", 0, true},
        {"cat", 50, true},
        {"random colour", BUBBLE_RANDOM_COLOUR, false},
        {"fewer moves", 60, true},
        {"more moves", 70, true},
        {"energy", 80, true},
        {"lock right", 1010, true},
        {"lock left", 1020, true},
        {"lock up-right", 1030, true},
        {"lock up-left", 1040, true},
        {"lock down-right", 1050, true},
        {"lock down-left", 1060, true},
        {"lock left+right", 1070, true},
        {"lock diagonal /", 1080, true},
        {"lock diagonal \\", 1090, true},
        {"chain -", 1110, true},
        {"chain /", 1120, true},
        {"chain \\", 1130, true},
        {"stone", BUBBLE_STONE, false},
        {"thorn", BUBBLE_THORN, false},
        {"water", BUBBLE_WATER, false},
        {"colour changer", BUBBLE_COLOUR_CHANGER, false},
        {"bomb", BUBBLE_BOMB, false},
        {"row", BUBBLE_ROW, false},
        {"column", BUBBLE_COLUMN, false},
        {"whirlwind", BUBBLE_WHIRLWIND, false},
        {"super", BUBBLE_SUPER, false},
        {"six colour", BUBBLE_SIX_COLOUR, false},
        {"blank special", BUBBLE_BLANK_SPECIAL, false},
        {"death", BUBBLE_DEATH, false},
        {"drain", BUBBLE_DRAIN, false},
    };
    return entries;
}

int paletteCode(const PaletteEntry& entry, int colour) {
    // "lock left" with colour 4 gives 1024. The colour is not checked here;
    // EditorSession::chooseColour keeps it from 1 to 7.
    return entry.coloured ? entry.base + colour : entry.base;
}

bool paletteEntryOf(int code, int& entry, int& colour) {
    const std::vector<PaletteEntry>& entries = paletteEntries();
    for (int i = 0; i < static_cast<int>(entries.size()); ++i) {
        const PaletteEntry& e = entries[i];
        // An uncoloured match leaves `colour` as the caller had it.
        if (!e.coloured && code == e.base) {
            entry = i;
            return true;
        }
        // The base itself is no match, since colours start at 1: 53 is a cat of colour 3, while 50
        // does not match the cat row.
        if (e.coloured && code > e.base && code <= e.base + 7) {
            entry = i;
            colour = code - e.base;
            return true;
        }
    }
    return false;
}
