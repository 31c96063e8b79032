#pragma once
// The seven bubble colours (codes 1..7) as sRGB in 0..1: green, red, yellow, purple,
// blue, orange, pink. Chosen so that every two stay far apart for every player: at
// least 25 apart in CIEDE2000 to normal sight and at least 15 under protanopia,
// deuteranopia and tritanopia (tests/assets/PaletteTest.cpp measures both). Each also
// carries its own symbol, so none depends on colour alone.
namespace assetgen {

struct PaletteColour {
    double r, g, b;
};

constexpr PaletteColour kBubblePalette[7] = {
    {0.15, 0.80, 0.50},  // 1 green
    {0.86, 0.01, 0.14},  // 2 red
    {1.00, 0.90, 0.19},  // 3 yellow
    {0.50, 0.27, 0.80},  // 4 purple
    {0.38, 0.56, 1.00},  // 5 blue
    {0.95, 0.50, 0.00},  // 6 orange
    {1.00, 0.65, 0.83},  // 7 pink
};

}  // namespace assetgen
