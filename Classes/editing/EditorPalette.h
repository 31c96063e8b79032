#pragma once
// The editor's palette: every kind of level code, and the colour the kinds
// that carry one take. A palette entry with a colour gives the code of that
// colour; the others give their one code.
#include <string>
#include <vector>

struct PaletteEntry {
    const char* name;
    int base;       // the code for colour 0 of a coloured kind; the code itself otherwise
    bool coloured;  // base + colour
};

const std::vector<PaletteEntry>& paletteEntries();
// The code the entry places with `colour` (1 to 7); 0 is the eraser.
int paletteCode(const PaletteEntry& entry, int colour);
// The entry and colour a code comes from; false for an unknown code.
bool paletteEntryOf(int code, int& entry, int& colour);
