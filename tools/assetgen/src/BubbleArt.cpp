// Bubbles, specials and their overlays. Each colour carries its own symbol and each
// special its own shape, so no bubble depends on hue alone.
#include "Content.h"
#include "BubblePalette.h"
#include "Palette.h"

#include <cmath>
#include <string>

namespace assetgen {

// Paints the bubbles, the special pieces and their small overlays, and packs them into two sprite
// sheets. addBubbleArt collects ImageDef records, built by bubbleFrame, by badge or in place, and
// hands the lists to the generator. drawBubble is the centre: codes 1 to 7 become a glossy ball
// with bubbleSymbol on top, and other codes have a case of their own or fall back to a grey ball.
// bubbleColour ties balls, symbols and wedges to kBubblePalette, reading entry code - 1 and giving
// neutral grey outside 1 to 7. Steps on one cairo context share its state, so clips and the fill
// rule are reset after use.
Rgb bubbleColour(int code) {
    if (code < 1 || code > 7) return {0.7, 0.7, 0.7};
    const PaletteColour& c = kBubblePalette[code - 1];
    return {c.r, c.g, c.b};
}

// Draws the mark of codes 1 to 7 in white, outlined in a darkened shade of the bubble's own
// colour. r is the radius of the whole bubble, not of the mark, and the shapes are laid out as
// fractions of it. Other codes match no case and draw nothing.
void bubbleSymbol(cairo_t* cr, int code, double cx, double cy, double r) {
    const Rgb white{1, 1, 1}, ink = darken(bubbleColour(code), 0.6);
    // The outline scales with the bubble down to a floor of 1.5, which takes over below a radius
    // of 12.5; r = 30 gives 3.6.
    const double lw = std::max(1.5, r * 0.12);
    switch (code) {
        case 1:  // leaf
            // Two curves run from the lower left tip to the upper right one and back, which gives
            // the leaf its two pointed ends.
            cairo_move_to(cr, cx - r * 0.55, cy + r * 0.5);
            cairo_curve_to(cr, cx - r * 0.6, cy - r * 0.4, cx + r * 0.2, cy - r * 0.7, cx + r * 0.6,
                           cy - r * 0.6);
            cairo_curve_to(cr, cx + r * 0.6, cy + r * 0.2, cx, cy + r * 0.7, cx - r * 0.55,
                           cy + r * 0.5);
            cairo_close_path(cr);
            fillWithOutline(cr, white, ink, lw);
            // The vein is a separate open path, stroked after the fill so that it lies on top of
            // the white.
            cairo_move_to(cr, cx - r * 0.45, cy + r * 0.4);
            cairo_line_to(cr, cx + r * 0.35, cy - r * 0.35);
            setColor(cr, ink);
            cairo_set_line_width(cr, lw * 0.7);
            cairo_stroke(cr);
            break;
        case 2:
            heartPath(cr, cx, cy, r * 0.62);
            fillWithOutline(cr, white, ink, lw);
            break;
        case 3:
            starPath(cr, cx, cy, r * 0.7, r * 0.3, 5);
            fillWithOutline(cr, white, ink, lw);
            break;
        case 4:
            polygonPath(cr, cx, cy, r * 0.62, 4);
            fillWithOutline(cr, white, ink, lw);
            break;
        case 5:  // drop
            cairo_move_to(cr, cx, cy - r * 0.7);
            cairo_curve_to(cr, cx + r * 0.2, cy - r * 0.3, cx + r * 0.55, cy, cx + r * 0.5,
                           cy + r * 0.25);
            // Cairo's y axis points down, so angles from 0 to pi pass through the bottom of the
            // circle. The arc starts at about (cx + 0.498r, cy + 0.25r), almost where the curve
            // before it ended, and cairo bridges the tiny gap with a line.
            cairo_arc(cr, cx, cy + r * 0.2, r * 0.5, 0.1, M_PI - 0.1);
            cairo_curve_to(cr, cx - r * 0.55, cy, cx - r * 0.2, cy - r * 0.3, cx, cy - r * 0.7);
            cairo_close_path(cr);
            fillWithOutline(cr, white, ink, lw);
            break;
        case 6:  // rounded square
            roundedRect(cr, cx - r * 0.45, cy - r * 0.45, r * 0.9, r * 0.9, r * 0.18);
            fillWithOutline(cr, white, ink, lw);
            break;
        case 7: {  // crescent: the outer arc, then back along the inner bite
            // The outer circle has radius 0.6r; the circle that bites into it has radius 0.5r and
            // is shifted right and up, so the crescent's body is left at the lower left.
            const double ro = r * 0.6, ri = r * 0.5, bx = cx + r * 0.28, by = cy - r * 0.18;
            // d is the distance between the two centres and base the direction from the outer to
            // the inner one. Here d is about 0.333r, between ri - ro in size (0.1r) and their sum
            // (1.1r), so the circles cross at two points. Keep that when changing the numbers, or
            // acos gets an argument outside -1 to 1 and returns NaN.
            const double d = std::hypot(bx - cx, by - cy), base = std::atan2(by - cy, bx - cx);
            // Law of cosines: a is the angle at the outer centre between base and a crossing
            // point. With these fractions the cosine is 0.2208 / 0.3994, so a is about 56 degrees
            // whatever r is.
            const double a = std::acos((ro * ro + d * d - ri * ri) / (2 * ro * d));
            // The same angle seen from the inner centre, measured from the direction back to the
            // outer centre; it comes to just under 90 degrees.
            const double b = std::acos((ri * ri + d * d - ro * ro) / (2 * ri * d));
            cairo_new_sub_path(cr);
            // Goes the long way round, from one crossing point to the other. Adding 2 pi keeps the
            // end angle above the start angle.
            cairo_arc(cr, cx, cy, ro, base + a, base - a + 2 * M_PI);
            // Returns along the inner circle against the first direction. base + pi points back at
            // the outer centre, so the arc from + b to - b starts at the crossing point where the
            // outer arc stopped and ends where that one began.
            cairo_arc_negative(cr, bx, by, ri, base + M_PI + b, base + M_PI - b);
            cairo_close_path(cr);
            fillWithOutline(cr, white, ink, lw);
            break;
        }
        default:
            break;
    }
}

namespace {

// Draws a shaft from (x0, y0) to (x1, y1) and a solid head around its end. The tip lies 0.4 * head
// past (x1, y1), so callers must leave room for it: an end at 0.6r with a head of 0.35r reaches
// 0.74r. The round line cap stays set on the context afterwards.
void arrow(cairo_t* cr, double x0, double y0, double x1, double y1, double head, Rgb c, double lw) {
    const double a = std::atan2(y1 - y0, x1 - x0);
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    setColor(cr, c);
    cairo_set_line_width(cr, lw);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    cairo_move_to(cr, x1 + std::cos(a) * head * 0.4, y1 + std::sin(a) * head * 0.4);
    // The back corners sit at 0.6 radians, about 34 degrees, to either side of the shaft.
    // cairo_stroke has already cleared the shaft's path, so the head is filled alone, in the
    // colour set above.
    cairo_line_to(cr, x1 - std::cos(a - 0.6) * head, y1 - std::sin(a - 0.6) * head);
    cairo_line_to(cr, x1 - std::cos(a + 0.6) * head, y1 - std::sin(a + 0.6) * head);
    cairo_close_path(cr);
    cairo_fill(cr);
}

// Fills a disc with n equal wedges, starting at the top because of the -0.5 turn offset in units
// of pi. An n of zero or less draws nothing.
void rainbowSegments(cairo_t* cr, double cx, double cy, double r, int n) {
    for (int i = 0; i < n; ++i) {
        cairo_move_to(cr, cx, cy);
        // The current point is the centre, so cairo_arc first draws the straight edge out to the
        // rim; cairo_close_path adds the edge back.
        cairo_arc(cr, cx, cy, r, (i * 2.0 / n - 0.5) * M_PI, ((i + 1) * 2.0 / n - 0.5) * M_PI);
        cairo_close_path(cr);
        // Integer division spreads the seven colours over n wedges and keeps the code within 1 to
        // 7: n = 7 gives 1, 2, 3 and so on to 7, while n = 3 gives 1, 3, 5.
        setColor(cr, bubbleColour(1 + (i * 7 / n)));
        cairo_fill(cr);
    }
}

}  // namespace

// Draws one piece centred on (cx, cy). Some cases clip to a shape and finish with
// cairo_reset_clip, which drops the caller's clip as well, so a caller that needs a clip of its
// own must set it again after the call.
void drawBubble(cairo_t* cr, int code, double cx, double cy, double r) {
    const double lw = std::max(1.5, r * 0.1);
    if (code >= 1 && code <= 7) {
        glossyBall(cr, cx, cy, r, bubbleColour(code));
        // The symbol sits 5 percent of the radius below the centre of the ball.
        bubbleSymbol(cr, code, cx, cy + r * 0.05, r);
        return;
    }
    switch (code) {
        case 0:  // faint shell: carrier sprite for effects and burst frames
            cairo_arc(cr, cx, cy, r * 0.8, 0, 2 * M_PI);
            cairo_set_source_rgba(cr, 1, 1, 1, 0.12);
            cairo_fill(cr);
            break;
        case 8: {  // water: translucent with waves
            cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
            cairo_set_source_rgba(cr, 0.55, 0.85, 1.0, 0.45);
            // Preserving the path lets the same circle be stroked as the rim without building it
            // again.
            cairo_fill_preserve(cr);
            cairo_set_source_rgba(cr, 0.2, 0.55, 0.9, 0.9);
            cairo_set_line_width(cr, lw);
            cairo_stroke(cr);
            // Three rows at -0.35r, 0 and +0.35r. The first control point pulls up and the second
            // down, which bends the line into a wave. cairo_move_to starts a new piece of the same
            // path, so one stroke draws all three rows.
            for (int k = -1; k <= 1; ++k) {
                cairo_move_to(cr, cx - r * 0.6, cy + k * r * 0.35);
                cairo_curve_to(cr, cx - r * 0.3, cy + k * r * 0.35 - r * 0.2, cx,
                               cy + k * r * 0.35 + r * 0.2, cx + r * 0.6, cy + k * r * 0.35);
            }
            cairo_set_source_rgba(cr, 1, 1, 1, 0.9);
            cairo_set_line_width(cr, lw * 0.8);
            cairo_stroke(cr);
            break;
        }
        case 10:  // stone: grey rock with cracks
            // Eight corners are 45 degrees apart, and the rotation of -22.5 is half such a step.
            polygonPath(cr, cx, cy, r * 0.98, 8, -22.5);
            fillWithOutline(cr, {0.55, 0.53, 0.5}, {0.25, 0.24, 0.22}, lw);
            cairo_move_to(cr, cx - r * 0.5, cy - r * 0.3);
            cairo_line_to(cr, cx - r * 0.1, cy);
            cairo_line_to(cr, cx - r * 0.25, cy + r * 0.45);
            // The second crack starts at the bend of the first, so the two form a fork.
            cairo_move_to(cr, cx - r * 0.1, cy);
            cairo_line_to(cr, cx + r * 0.45, cy - r * 0.2);
            setColor(cr, {0.25, 0.24, 0.22});
            cairo_set_line_width(cr, lw * 0.8);
            cairo_stroke(cr);
            break;
        case 11:  // colour changer: white ball with rainbow ring and turning arrows
            glossyBall(cr, cx, cy, r, {0.9, 0.9, 0.95});
            // Builds a ring as the clip: outer circle one way, inner circle the other way. Under
            // cairo's default winding rule the opposite directions cancel inside 0.42r, which
            // leaves that middle out.
            cairo_arc(cr, cx, cy, r * 0.65, 0, 2 * M_PI);
            cairo_new_sub_path(cr);
            cairo_arc_negative(cr, cx, cy, r * 0.42, 2 * M_PI, 0);
            cairo_clip(cr);
            // The wedges reach 0.7r, past the ring's outer edge at 0.65r, so the clip alone
            // decides where the colour ends.
            rainbowSegments(cr, cx, cy, r * 0.7, 7);
            // The arrows below lie inside the hole of the ring and would be clipped away entirely
            // without this reset.
            cairo_reset_clip(cr);
            arrow(cr, cx - r * 0.2, cy - r * 0.1, cx + r * 0.2, cy - r * 0.1, r * 0.25,
                  {0.2, 0.2, 0.2}, lw * 0.7);
            arrow(cr, cx + r * 0.2, cy + r * 0.15, cx - r * 0.2, cy + r * 0.15, r * 0.25,
                  {0.2, 0.2, 0.2}, lw * 0.7);
            break;
        case 12:  // super: gold with a lightning bolt
            glossyBall(cr, cx, cy, r, {1.0, 0.75, 0.1});
            cairo_move_to(cr, cx + r * 0.1, cy - r * 0.7);
            cairo_line_to(cr, cx - r * 0.35, cy + r * 0.1);
            cairo_line_to(cr, cx - r * 0.02, cy + r * 0.1);
            cairo_line_to(cr, cx - r * 0.15, cy + r * 0.7);
            cairo_line_to(cr, cx + r * 0.38, cy - r * 0.12);
            cairo_line_to(cr, cx + r * 0.05, cy - r * 0.12);
            cairo_close_path(cr);
            fillWithOutline(cr, {1, 1, 1}, {0.6, 0.35, 0}, lw * 0.7);
            break;
        case 13:  // bomb: black ball with fuse and spark
            // The ball is smaller and lower than usual, spanning -0.75r to 0.95r vertically, which
            // leaves room above for the fuse.
            glossyBall(cr, cx, cy + r * 0.1, r * 0.85, {0.18, 0.18, 0.22});
            cairo_move_to(cr, cx + r * 0.35, cy - r * 0.55);
            cairo_curve_to(cr, cx + r * 0.5, cy - r * 0.9, cx + r * 0.75, cy - r * 0.75,
                           cx + r * 0.7, cy - r * 0.95);
            setColor(cr, {0.6, 0.45, 0.2});
            cairo_set_line_width(cr, lw);
            cairo_stroke(cr);
            starPath(cr, cx + r * 0.7, cy - r * 0.92, r * 0.28, r * 0.1, 6);
            fillWithOutline(cr, {1, 0.9, 0.2}, {0.95, 0.3, 0.05}, lw * 0.5);
            break;
        case 14:  // six colours: pie of six hues
            // The wedges are cut by a clip to the full circle; the rim drawn later covers their
            // outer border.
            cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
            cairo_clip(cr);
            for (int i = 0; i < 6; ++i) {
                cairo_move_to(cr, cx, cy);
                cairo_arc(cr, cx, cy, r, i * M_PI / 3, (i + 1) * M_PI / 3);
                cairo_close_path(cr);
                // Skips code 4: i = 0, 1, 2 give 1, 2, 3 and i = 3, 4, 5 give 5, 6, 7.
                setColor(cr, bubbleColour(i < 3 ? i + 1 : i + 2));
                cairo_fill(cr);
            }
            cairo_reset_clip(cr);
            // This piece does not go through glossyBall, so its highlight is painted here by hand.
            cairo_arc(cr, cx - r * 0.35, cy - r * 0.4, r * 0.25, 0, 2 * M_PI);
            cairo_set_source_rgba(cr, 1, 1, 1, 0.6);
            cairo_fill(cr);
            // The white disc covers the point where the six wedges meet.
            cairo_arc(cr, cx, cy, r * 0.3, 0, 2 * M_PI);
            fillWithOutline(cr, {1, 1, 1}, {0.3, 0.3, 0.3}, lw * 0.6);
            // With the path at r - lw / 2 and a width of 0.6 lw, the rim's outer edge is at r -
            // 0.2 lw and stays within the bubble.
            cairo_arc(cr, cx, cy, r - lw / 2, 0, 2 * M_PI);
            setColor(cr, {0.2, 0.2, 0.2});
            cairo_set_line_width(cr, lw * 0.6);
            cairo_stroke(cr);
            break;
        case 15:  // row: blue with a horizontal double arrow
            glossyBall(cr, cx, cy, r, {0.2, 0.6, 1.0});
            // Both arrows start at the centre, so their shafts join into one double-headed arrow.
            // The column piece below does the same along y.
            arrow(cr, cx, cy, cx + r * 0.6, cy, r * 0.35, {1, 1, 1}, lw * 1.2);
            arrow(cr, cx, cy, cx - r * 0.6, cy, r * 0.35, {1, 1, 1}, lw * 1.2);
            break;
        case 16:  // column: green-violet with a vertical double arrow
            glossyBall(cr, cx, cy, r, {0.55, 0.35, 0.95});
            arrow(cr, cx, cy, cx, cy + r * 0.6, r * 0.35, {1, 1, 1}, lw * 1.2);
            arrow(cr, cx, cy, cx, cy - r * 0.6, r * 0.35, {1, 1, 1}, lw * 1.2);
            break;
        case 17:  // whirlwind: yellow with a spiral
            glossyBall(cr, cx, cy, r, {1.0, 0.85, 0.3});
            cairo_move_to(cr, cx, cy);
            // Angle and radius grow together. The last step, i = 59, is at 12.98 radians, a little
            // over two turns, and at 0.708r, so the spiral ends well inside the ball.
            for (int i = 0; i < 60; ++i) {
                const double a = i * 0.22, rr = r * 0.012 * i;
                cairo_line_to(cr, cx + rr * std::cos(a), cy + rr * std::sin(a));
            }
            setColor(cr, {0.55, 0.35, 0.0});
            cairo_set_line_width(cr, lw);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            cairo_stroke(cr);
            break;
        case 18:  // thorn: spiky green-brown burr
            starPath(cr, cx, cy, r, r * 0.68, 12);
            fillWithOutline(cr, {0.45, 0.55, 0.2}, {0.2, 0.25, 0.05}, lw * 0.7);
            cairo_arc(cr, cx, cy, r * 0.45, 0, 2 * M_PI);
            fillWithOutline(cr, {0.7, 0.8, 0.35}, {0.2, 0.25, 0.05}, lw * 0.5);
            break;
        case 19:  // blank special: pale bubble with a question mark
            glossyBall(cr, cx, cy, r, {0.85, 0.85, 0.88});
            centeredText(cr, "?", cx, cy + r * 0.05, r * 1.2, {0.45, 0.45, 0.5}, true);
            break;
        case 20:  // death: dark purple with a skull
            glossyBall(cr, cx, cy, r, {0.28, 0.1, 0.3});
            // Head and jaw go into one fill. The circle reaches down to 0.35r and the jaw begins
            // at 0.15r, so they overlap and read as one shape.
            cairo_arc(cr, cx, cy - r * 0.1, r * 0.45, 0, 2 * M_PI);
            roundedRect(cr, cx - r * 0.25, cy + r * 0.15, r * 0.5, r * 0.35, r * 0.1);
            setColor(cr, {0.95, 0.95, 0.9});
            cairo_fill(cr);
            cairo_arc(cr, cx - r * 0.18, cy - r * 0.12, r * 0.12, 0, 2 * M_PI);
            // Starts the second eye as a separate figure instead of joining it to the first with a
            // line.
            cairo_new_sub_path(cr);
            cairo_arc(cr, cx + r * 0.18, cy - r * 0.12, r * 0.12, 0, 2 * M_PI);
            setColor(cr, {0.15, 0.02, 0.15});
            cairo_fill(cr);
            break;
        case 21:  // drain: teal with a funnel and a down arrow
            glossyBall(cr, cx, cy, r, {0.1, 0.6, 0.6});
            // The funnel narrows to 0.12r on either side at cy + 0.05r, exactly where the arrow
            // below begins, so the arrow seems to flow out of it.
            cairo_move_to(cr, cx - r * 0.55, cy - r * 0.45);
            cairo_line_to(cr, cx + r * 0.55, cy - r * 0.45);
            cairo_line_to(cr, cx + r * 0.12, cy + r * 0.05);
            cairo_line_to(cr, cx - r * 0.12, cy + r * 0.05);
            cairo_close_path(cr);
            fillWithOutline(cr, {1, 1, 1}, {0.0, 0.3, 0.3}, lw * 0.6);
            arrow(cr, cx, cy + r * 0.05, cx, cy + r * 0.6, r * 0.3, {1, 1, 1}, lw);
            break;
        case 30:  // random colour: four-colour swirl with a question mark
            cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
            cairo_clip(cr);
            for (int i = 0; i < 4; ++i) {
                cairo_move_to(cr, cx, cy);
                // The 0.3 radian offset turns the four quarters about 17 degrees, so their borders
                // are not level or upright.
                cairo_arc(cr, cx, cy, r, i * M_PI / 2 + 0.3, (i + 1) * M_PI / 2 + 0.3);
                cairo_close_path(cr);
                const int c[4] = {1, 2, 3, 5};
                setColor(cr, bubbleColour(c[i]));
                cairo_fill(cr);
            }
            cairo_reset_clip(cr);
            cairo_arc(cr, cx, cy, r - lw / 2, 0, 2 * M_PI);
            setColor(cr, {0.2, 0.2, 0.2});
            cairo_set_line_width(cr, lw * 0.6);
            cairo_stroke(cr);
            centeredText(cr, "?", cx, cy, r * 1.1, {1, 1, 1}, true, {0.2, 0.2, 0.2}, lw * 0.8);
            break;
        default:
            // Codes without a case, such as 9 and 22 to 29, become a plain grey ball.
            glossyBall(cr, cx, cy, r, {0.6, 0.6, 0.6});
            break;
    }
}

namespace {

// Names the frame after its code, so code 12 becomes bubble_12.png. The painter holds code by
// value because it is called after this function has returned.
ImageDef bubbleFrame(int code) {
    return {"bubble_" + std::to_string(code) + ".png", kBubbleSize, kBubbleSize,
            [code](cairo_t* cr, double w, double h) {
                // The radius stops 1.5 pixels short of the frame's edge.
                drawBubble(cr, code, w / 2, h / 2, w / 2 - 1.5);
            }};
}

// Marker badges ride on a bubble's corner (anchor 0,0 of the bubble sprite).
ImageDef badge(const std::string& name, Rgb colour, const std::string& text) {
    // The frame has the full bubble size, with the badge in its upper right: the circle spans 0.48
    // to 0.96 of the width and 0.04 to 0.52 of the height. Laid over a bubble frame it needs no
    // offset.
    return {name, kBubbleSize, kBubbleSize, [colour, text](cairo_t* cr, double w, double h) {
                cairo_arc(cr, w * 0.72, h * 0.28, w * 0.24, 0, 2 * M_PI);
                fillWithOutline(cr, colour, darken(colour, 0.6), 2);
                centeredText(cr, text, w * 0.72, h * 0.28, w * 0.26, {1, 1, 1}, true,
                             darken(colour, 0.6), 2);
            }};
}

// Draws a capsule with a smaller capsule cut out of it. The wall is 0.35 * thick on all sides: len
// 22 and thick 10 leave a hole of 15 by 3. len must exceed 0.7 * thick for the hole to have a
// width.
void chainLink(cairo_t* cr, double cx, double cy, double len, double thick) {
    roundedRect(cr, cx - len / 2, cy - thick / 2, len, thick, thick / 2);
    cairo_new_sub_path(cr);
    roundedRect(cr, cx - len / 2 + thick * 0.35, cy - thick * 0.15, len - thick * 0.7, thick * 0.3,
                thick * 0.15);
    // With the even-odd rule the area inside both outlines counts as outside, whichever way the
    // two paths run, and so stays empty.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    fillWithOutline(cr, {0.75, 0.75, 0.8}, {0.3, 0.3, 0.35}, 1.5);
    // The fill rule is part of the context, so it goes back to cairo's default for whatever is
    // drawn next.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
}

}  // namespace

// Builds the frame lists and registers one sheet for the bubbles with their overlays and one for
// the spray. A new bubble code needs a case in drawBubble and a frame here.
void addBubbleArt(Generator& gen) {
    std::vector<ImageDef> frames;
    // Code 9 is in this range without a case in drawBubble, so its frame shows the grey fallback.
    // Code 30 lies outside the range and is added by itself.
    for (int code = 0; code <= 21; ++code) frames.push_back(bubbleFrame(code));
    frames.push_back(bubbleFrame(30));
    frames.push_back(
        {"random_bubble.png", kBubbleSize, kBubbleSize, [](cairo_t* cr, double w, double h) {
             cairo_arc(cr, w / 2, h / 2, w / 2 - 2, 0, 2 * M_PI);
             cairo_set_source_rgba(cr, 1, 1, 1, 0.9);
             cairo_set_line_width(cr, 2.5);
             const double dash[] = {5, 4};
             cairo_set_dash(cr, dash, 2, 0);
             cairo_stroke(cr);
         }});
    frames.push_back(badge("reduce_moves.png", {0.85, 0.15, 0.15}, "-2"));
    frames.push_back(badge("add_moves.png", {0.15, 0.65, 0.2}, "+2"));
    frames.push_back(badge("add_energy.png", {0.95, 0.6, 0.05}, "\u26a1"));
    // Lock head, arm, knob and link: a padlock on the head, chain pieces between bubbles.
    frames.push_back({"lock0.png", 30, 34, [](cairo_t* cr, double w, double h) {
                          cairo_arc(cr, w / 2, h * 0.38, w * 0.3, M_PI, 2 * M_PI);
                          setColor(cr, {0.4, 0.4, 0.45});
                          cairo_set_line_width(cr, 4);
                          cairo_stroke(cr);
                          roundedRect(cr, 2, h * 0.38, w - 4, h * 0.58, 4);
                          fillWithOutline(cr, {0.95, 0.75, 0.2}, {0.5, 0.35, 0.05}, 2);
                          cairo_arc(cr, w / 2, h * 0.62, 3, 0, 2 * M_PI);
                          setColor(cr, {0.3, 0.2, 0.05});
                          cairo_fill(cr);
                      }});
    frames.push_back({"lock1.png", 24, 12, [](cairo_t* cr, double w, double h) {
                          // Two pixels less than the frame in both directions leave a one pixel
                          // margin, enough for the outer half of the 1.5 wide outline.
                          chainLink(cr, w / 2, h / 2, w - 2, h - 2);
                      }});
    frames.push_back({"lock1_0.png", 12, 12, [](cairo_t* cr, double w, double h) {
                          cairo_arc(cr, w / 2, h / 2, w / 2 - 1.5, 0, 2 * M_PI);
                          fillWithOutline(cr, {0.85, 0.85, 0.9}, {0.3, 0.3, 0.35}, 1.5);
                      }});
    frames.push_back({"lock2.png", 26, 12, [](cairo_t* cr, double w, double h) {
                          chainLink(cr, w / 2, h / 2, w - 2, h - 2);
                      }});
    for (int i = 0; i < 3; ++i)
        frames.push_back({"lock_chip" + std::to_string(i) + ".png", 16, 16,
                          [i](cairo_t* cr, double w, double h) {
                              cairo_move_to(cr, 2, h - 2);
                              // i moves two corners so that the three chips differ: the top corner
                              // sits at 0.3, 0.5 and 0.7 of the width, the right one at 0.4, 0.6
                              // and 0.8 of the height.
                              cairo_line_to(cr, w * (0.3 + 0.2 * i), 2);
                              cairo_line_to(cr, w - 2, h * (0.4 + 0.2 * i));
                              cairo_close_path(cr);
                              fillWithOutline(cr, {0.95, 0.75, 0.2}, {0.5, 0.35, 0.05}, 1.5);
                          }});
    // Sparkle frames of a bubble dropped at the level end.
    for (int i = 0; i < 6; ++i)
        frames.push_back(
            {"star_0_" + std::to_string(i) + ".png", 48, 48, [i](cairo_t* cr, double w, double h) {
                 // t runs from 0 in the first frame to 1 in the sixth. The star grows from 0.2 to
                 // 0.48 of the width, turns 15 degrees per frame and fades to an alpha of 0.2.
                 const double t = i / 5.0;
                 starPath(cr, w / 2, h / 2, w * (0.2 + 0.28 * t), w * (0.08 + 0.1 * t), 4,
                          i * 15.0);
                 cairo_set_source_rgba(cr, 1, 0.95, 0.5, 1 - t * 0.8);
                 cairo_fill(cr);
                 // The bright core shrinks as the star grows, from a radius of 4.84 pixels to 1,
                 // and is fully transparent in the last frame.
                 cairo_arc(cr, w / 2, h / 2, w * 0.08 * (1 - t) + 1, 0, 2 * M_PI);
                 cairo_set_source_rgba(cr, 1, 1, 1, 1 - t);
                 cairo_fill(cr);
             }});
    gen.sheet("res/bubbles.plist", frames, "res/");

    // The spray under a super bubble in the cannon (three frames) and its sheet.
    std::vector<ImageDef> spray;
    for (int i = 0; i < 3; ++i)
        spray.push_back(
            {"spray0" + std::to_string(i) + ".png", 40, 40, [i](cairo_t* cr, double w, double h) {
                 for (int k = 0; k < 7; ++k) {
                     // Seven steps of 51 degrees make 357, almost a full turn, and i turns the
                     // pattern 20 degrees per frame.
                     const double a = (k * 51 + i * 20) * M_PI / 180;
                     // The dots cycle through rings of 6, 10 and 14 pixels, and i shifts which dot
                     // is on which ring. The farthest dot edge is at most 18 pixels from the
                     // centre, inside the 40 pixel frame.
                     const double rr = w * (0.15 + 0.1 * ((k + i) % 3));
                     cairo_arc(cr, w / 2 + rr * std::cos(a), h / 2 + rr * std::sin(a), 3 + (k % 2),
                               0, 2 * M_PI);
                     cairo_set_source_rgba(cr, 1, 0.9, 0.4, 0.85);
                     cairo_fill(cr);
                 }
             }});
    gen.sheet("res/spray.plist", spray, "res/");
}

}  // namespace assetgen
