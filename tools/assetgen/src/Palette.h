#pragma once
#include "Canvas.h"

namespace assetgen {

// The seven bubble colours: green, red, yellow, purple, blue, orange, pink (codes 1..7).
// The skill lanterns use the same hues (green 1, red 2, yellow 3, blue 5).
Rgb bubbleColour(int code);

constexpr int kBubbleSize = 48;  // bubble frames fit a board pitch of 48 points (radius 24)

// The symbol a colour carries, drawn centred in a circle of radius r.
void bubbleSymbol(cairo_t* cr, int code, double cx, double cy, double r);
// A complete bubble of any code (colours, specials, 0 for the faint empty shell).
void drawBubble(cairo_t* cr, int code, double cx, double cy, double r);

}  // namespace assetgen
