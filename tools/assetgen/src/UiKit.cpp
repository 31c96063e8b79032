/*
 * Supplies the drawing pieces that the screens are built from: a set of vector icons, a helper
 * that shrinks text to a width, and makers for panels, buttons, ribbons and similar images. The
 * makers draw nothing themselves. Each returns an ImageDef with a name, a size and a lambda that
 * paints once it is given a cairo context, so the lambdas hold their colours and texts by value.
 * Most sizes are fractions of the canvas, which lets one maker serve many dimensions. The cairo
 * context is the only shared state, and its path and colour carry over between calls, so each
 * shape has to be filled or stroked before the next one begins.
 */
#include "UiKit.h"

#include "Palette.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

// Points are fractions of s measured from the centre, so an icon scales freely and stays roughly
// inside a square of side s. Later shapes cover earlier ones, so the order within a case matters.
// The context is not saved, so the round joins and caps set here can remain in force for the
// caller. A value without a case draws nothing.
void drawIcon(cairo_t* cr, Icon icon, double cx, double cy, double s, Rgb c) {
    const Rgb ink = darken(c, 0.55);
    // Lines are 7 percent of the size but at least 1.5 wide so that small icons keep their
    // outline: size 20 would give 1.4 and is raised to 1.5, while size 100 gives 7.
    const double lw = std::max(1.5, s * 0.07);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    switch (icon) {
        case Icon::Power:
            cairo_move_to(cr, cx + s * 0.1, cy - s * 0.45);
            cairo_line_to(cr, cx - s * 0.3, cy + s * 0.05);
            cairo_line_to(cr, cx - s * 0.02, cy + s * 0.05);
            cairo_line_to(cr, cx - s * 0.12, cy + s * 0.45);
            cairo_line_to(cr, cx + s * 0.3, cy - s * 0.08);
            cairo_line_to(cr, cx + s * 0.02, cy - s * 0.08);
            cairo_close_path(cr);
            fillWithOutline(cr, c, ink, lw);
            break;
        case Icon::Coin:
            cairo_arc(cr, cx, cy, s * 0.42, 0, 2 * M_PI);
            fillWithOutline(cr, c, ink, lw);
            cairo_arc(cr, cx, cy, s * 0.3, 0, 2 * M_PI);
            setColor(cr, lighten(c, 0.35));
            cairo_set_line_width(cr, lw);
            cairo_stroke(cr);
            // The letter goes last so that it lies over both the disc and the lighter inner ring.
            centeredText(cr, "G", cx, cy, s * 0.4, ink, true);
            break;
        case Icon::Star:
            starPath(cr, cx, cy, s * 0.46, s * 0.2, 5);
            fillWithOutline(cr, c, ink, lw);
            break;
        case Icon::StarOutline:
            starPath(cr, cx, cy, s * 0.46, s * 0.2, 5);
            // Ignores the colour passed in and uses fixed greys. The points are those of Star, so
            // an empty star and a full one of the same size cover each other exactly.
            fillWithOutline(cr, {0.35, 0.3, 0.3}, {0.2, 0.2, 0.2}, lw);
            break;
        case Icon::Pause:
            // The two bars mirror each other around the centre, from 0.08 to 0.25 on either side,
            // and are filled together as one path.
            roundedRect(cr, cx - s * 0.25, cy - s * 0.3, s * 0.17, s * 0.6, s * 0.05);
            roundedRect(cr, cx + s * 0.08, cy - s * 0.3, s * 0.17, s * 0.6, s * 0.05);
            fillWithOutline(cr, c, ink, lw * 0.7);
            break;
        case Icon::Gear:
            // An inner radius of 0.34 so close to the outer 0.45 turns the eight star points into
            // short, blunt teeth.
            starPath(cr, cx, cy, s * 0.45, s * 0.34, 8, -90);
            fillWithOutline(cr, c, ink, lw);
            // The hub is painted in the outline colour and not cut out, so the background doesn't
            // show through the middle.
            cairo_arc(cr, cx, cy, s * 0.14, 0, 2 * M_PI);
            setColor(cr, ink);
            cairo_fill(cr);
            break;
        case Icon::Music:
            cairo_arc(cr, cx - s * 0.15, cy + s * 0.25, s * 0.13, 0, 2 * M_PI);
            // Starts a separate piece of path. Without it cairo would join the end of the first
            // circle to the start of the second with a line. The pairs of eyes and the gift's bow
            // need it for the same reason.
            cairo_new_sub_path(cr);
            cairo_arc(cr, cx + s * 0.22, cy + s * 0.17, s * 0.13, 0, 2 * M_PI);
            fillWithOutline(cr, c, ink, lw * 0.6);
            // The stems and the bar are one open line, starting near the right edge of the left
            // head and ending near the right edge of the other. It is stroked after the heads so
            // that it joins them without an outline between.
            cairo_move_to(cr, cx - s * 0.03, cy + s * 0.25);
            cairo_line_to(cr, cx - s * 0.03, cy - s * 0.35);
            cairo_line_to(cr, cx + s * 0.34, cy - s * 0.43);
            cairo_line_to(cr, cx + s * 0.34, cy + s * 0.17);
            setColor(cr, c);
            cairo_set_line_width(cr, lw * 1.3);
            cairo_stroke(cr);
            break;
        case Icon::Sound:
            cairo_move_to(cr, cx - s * 0.4, cy - s * 0.12);
            cairo_line_to(cr, cx - s * 0.2, cy - s * 0.12);
            cairo_line_to(cr, cx + s * 0.05, cy - s * 0.35);
            cairo_line_to(cr, cx + s * 0.05, cy + s * 0.35);
            cairo_line_to(cr, cx - s * 0.2, cy + s * 0.12);
            cairo_line_to(cr, cx - s * 0.4, cy + s * 0.12);
            cairo_close_path(cr);
            fillWithOutline(cr, c, ink, lw * 0.7);
            for (int k = 1; k <= 2; ++k) {
                // Two arcs with radii of 0.2 and 0.35 times s open to the right, each reaching 0.8
                // radians, about 46 degrees, above and below the middle.
                cairo_arc(cr, cx + s * 0.05, cy, s * 0.15 * k + s * 0.05, -0.8, 0.8);
                setColor(cr, c);
                cairo_set_line_width(cr, lw);
                cairo_stroke(cr);
            }
            break;
        case Icon::Close:
            cairo_move_to(cr, cx - s * 0.28, cy - s * 0.28);
            cairo_line_to(cr, cx + s * 0.28, cy + s * 0.28);
            cairo_move_to(cr, cx + s * 0.28, cy - s * 0.28);
            cairo_line_to(cr, cx - s * 0.28, cy + s * 0.28);
            setColor(cr, ink);
            cairo_set_line_width(cr, lw * 3);
            // The cross is stroked twice along the same path: first wide in the dark ink, then
            // narrower in the icon's colour, which leaves a rim of 0.6 line widths on each side.
            // The preserving call keeps the path for the second stroke.
            cairo_stroke_preserve(cr);
            setColor(cr, c);
            cairo_set_line_width(cr, lw * 1.8);
            cairo_stroke(cr);
            break;
        case Icon::ArrowLeft:
        case Icon::ArrowRight: {
            // Both arrows share one set of points, and d flips them left to right. With -1 the tip
            // lands at cx - 0.35 s.
            const double d = icon == Icon::ArrowLeft ? -1 : 1;
            cairo_move_to(cr, cx + d * s * 0.35, cy);
            cairo_line_to(cr, cx - d * s * 0.15, cy - s * 0.38);
            cairo_line_to(cr, cx - d * s * 0.15, cy - s * 0.15);
            cairo_line_to(cr, cx - d * s * 0.38, cy - s * 0.15);
            cairo_line_to(cr, cx - d * s * 0.38, cy + s * 0.15);
            cairo_line_to(cr, cx - d * s * 0.15, cy + s * 0.15);
            cairo_line_to(cr, cx - d * s * 0.15, cy + s * 0.38);
            cairo_close_path(cr);
            fillWithOutline(cr, c, ink, lw);
            break;
        }
        case Icon::Plus:
            // The two bars are only filled, because an outline would also draw the edges that
            // cross inside the plus.
            roundedRect(cr, cx - s * 0.1, cy - s * 0.35, s * 0.2, s * 0.7, s * 0.05);
            roundedRect(cr, cx - s * 0.35, cy - s * 0.1, s * 0.7, s * 0.2, s * 0.05);
            setColor(cr, c);
            cairo_fill(cr);
            break;
        case Icon::CatFace:
            cairo_move_to(cr, cx - s * 0.38, cy - s * 0.05);
            cairo_line_to(cr, cx - s * 0.32, cy - s * 0.45);
            cairo_line_to(cr, cx - s * 0.08, cy - s * 0.28);
            cairo_line_to(cr, cx + s * 0.08, cy - s * 0.28);
            cairo_line_to(cr, cx + s * 0.32, cy - s * 0.45);
            cairo_line_to(cr, cx + s * 0.38, cy - s * 0.05);
            // A single curve forms the cheeks and chin and ends at the point where the outline
            // began, so no closing line is needed.
            cairo_curve_to(cr, cx + s * 0.4, cy + s * 0.4, cx - s * 0.4, cy + s * 0.4,
                           cx - s * 0.38, cy - s * 0.05);
            fillWithOutline(cr, c, ink, lw);
            cairo_arc(cr, cx - s * 0.14, cy, s * 0.06, 0, 2 * M_PI);
            cairo_new_sub_path(cr);
            cairo_arc(cr, cx + s * 0.14, cy, s * 0.06, 0, 2 * M_PI);
            setColor(cr, {0.1, 0.1, 0.1});
            cairo_fill(cr);
            // The quarter turn of 90 degrees points the triangle down for the nose, while the Play
            // icon leaves it at 0 to point right.
            polygonPath(cr, cx, cy + s * 0.12, s * 0.05, 3, 90);
            setColor(cr, {0.95, 0.45, 0.55});
            cairo_fill(cr);
            break;
        case Icon::Hat:
            cairo_move_to(cr, cx - s * 0.45, cy + s * 0.25);
            cairo_line_to(cr, cx + s * 0.45, cy + s * 0.25);
            cairo_line_to(cr, cx + s * 0.25, cy + s * 0.1);
            cairo_line_to(cr, cx + s * 0.2, cy - s * 0.35);
            cairo_line_to(cr, cx - s * 0.2, cy - s * 0.35);
            cairo_line_to(cr, cx - s * 0.25, cy + s * 0.1);
            cairo_close_path(cr);
            fillWithOutline(cr, c, ink, lw);
            // The band is laid over the finished hat, just above the brim, in a red that does not
            // depend on the icon's colour.
            cairo_rectangle(cr, cx - s * 0.22, cy - s * 0.02, s * 0.44, s * 0.1);
            setColor(cr, {0.9, 0.2, 0.25});
            cairo_fill(cr);
            break;
        case Icon::Play:
            polygonPath(cr, cx + s * 0.05, cy, s * 0.38, 3, 0);
            fillWithOutline(cr, c, ink, lw);
            break;
        case Icon::Home:
            cairo_move_to(cr, cx, cy - s * 0.4);
            cairo_line_to(cr, cx + s * 0.4, cy);
            cairo_line_to(cr, cx + s * 0.28, cy);
            cairo_line_to(cr, cx + s * 0.28, cy + s * 0.35);
            cairo_line_to(cr, cx - s * 0.28, cy + s * 0.35);
            cairo_line_to(cr, cx - s * 0.28, cy);
            cairo_line_to(cr, cx - s * 0.4, cy);
            cairo_close_path(cr);
            fillWithOutline(cr, c, ink, lw);
            break;
        case Icon::Restart:
            // The arc runs clockwise from -54 to 270 degrees and so leaves a gap of 36 degrees
            // just right of the top. It ends at the top, where the arrowhead drawn next points on
            // into the gap.
            cairo_arc(cr, cx, cy, s * 0.3, -M_PI * 0.3, M_PI * 1.5);
            setColor(cr, c);
            cairo_set_line_width(cr, lw * 2);
            cairo_stroke(cr);
            polygonPath(cr, cx + s * 0.05, cy - s * 0.3, s * 0.15, 3, 0);
            setColor(cr, c);
            cairo_fill(cr);
            break;
        case Icon::Lock:
            // The shackle is drawn first so that the body, whose top edge runs through the centre
            // of the arc, covers its two ends. Its grey is fixed, and only the body takes the
            // icon's colour.
            cairo_arc(cr, cx, cy - s * 0.1, s * 0.2, M_PI, 2 * M_PI);
            setColor(cr, {0.5, 0.5, 0.55});
            cairo_set_line_width(cr, lw * 1.5);
            cairo_stroke(cr);
            roundedRect(cr, cx - s * 0.3, cy - s * 0.1, s * 0.6, s * 0.45, s * 0.06);
            fillWithOutline(cr, c, ink, lw);
            break;
        case Icon::Aim:
            cairo_arc(cr, cx, cy, s * 0.35, 0, 2 * M_PI);
            setColor(cr, c);
            cairo_set_line_width(cr, lw * 1.3);
            cairo_stroke(cr);
            for (int i = 0; i < 5; ++i) {
                // Five dots run from the lower left to the upper right in steps of 0.15 s, with
                // the third exactly on the centre. They reuse the colour set for the ring.
                cairo_arc(cr, cx - s * 0.3 + i * s * 0.15, cy + s * 0.3 - i * s * 0.15, s * 0.045,
                          0, 2 * M_PI);
                cairo_fill(cr);
            }
            break;
        case Icon::Mushroom:
            cairo_arc(cr, cx, cy, s * 0.4, M_PI, 2 * M_PI);
            cairo_close_path(cr);
            fillWithOutline(cr, c, ink, lw);
            // The stem follows the cap so that its top edge covers the middle of the cap's flat
            // underside.
            roundedRect(cr, cx - s * 0.12, cy, s * 0.24, s * 0.35, s * 0.08);
            fillWithOutline(cr, {0.95, 0.9, 0.8}, ink, lw);
            break;
        case Icon::Skull:
            cairo_arc(cr, cx, cy - s * 0.05, s * 0.32, 0, 2 * M_PI);
            fillWithOutline(cr, c, ink, lw);
            cairo_arc(cr, cx - s * 0.12, cy - s * 0.05, s * 0.08, 0, 2 * M_PI);
            cairo_new_sub_path(cr);
            cairo_arc(cr, cx + s * 0.12, cy - s * 0.05, s * 0.08, 0, 2 * M_PI);
            setColor(cr, ink);
            cairo_fill(cr);
            break;
        case Icon::Leaf:
            cairo_move_to(cr, cx - s * 0.35, cy + s * 0.35);
            cairo_curve_to(cr, cx - s * 0.4, cy - s * 0.3, cx + s * 0.2, cy - s * 0.45,
                           cx + s * 0.4, cy - s * 0.4);
            // The second curve leads from the tip back to the stem end, so the leaf is already a
            // closed shape.
            cairo_curve_to(cr, cx + s * 0.4, cy + s * 0.2, cx, cy + s * 0.4, cx - s * 0.35,
                           cy + s * 0.35);
            fillWithOutline(cr, c, ink, lw);
            break;
        case Icon::Gift:
            roundedRect(cr, cx - s * 0.35, cy - s * 0.1, s * 0.7, s * 0.45, s * 0.05);
            fillWithOutline(cr, c, ink, lw);
            cairo_rectangle(cr, cx - s * 0.07, cy - s * 0.1, s * 0.14, s * 0.45);
            setColor(cr, {1, 0.85, 0.2});
            cairo_fill(cr);
            // The loops of the bow have a radius of 0.1 s and a centre 0.1 s above the box, so
            // they just touch its top edge.
            cairo_arc(cr, cx - s * 0.12, cy - s * 0.2, s * 0.1, 0, 2 * M_PI);
            cairo_new_sub_path(cr);
            cairo_arc(cr, cx + s * 0.12, cy - s * 0.2, s * 0.1, 0, 2 * M_PI);
            fillWithOutline(cr, {1, 0.85, 0.2}, ink, lw * 0.7);
            break;
        case Icon::Shield:
            cairo_move_to(cr, cx, cy - s * 0.42);
            cairo_line_to(cr, cx + s * 0.35, cy - s * 0.28);
            cairo_curve_to(cr, cx + s * 0.35, cy + s * 0.15, cx + s * 0.15, cy + s * 0.35, cx,
                           cy + s * 0.45);
            cairo_curve_to(cr, cx - s * 0.15, cy + s * 0.35, cx - s * 0.35, cy + s * 0.15,
                           cx - s * 0.35, cy - s * 0.28);
            cairo_close_path(cr);
            fillWithOutline(cr, c, ink, lw);
            break;
        case Icon::Tv:
            roundedRect(cr, cx - s * 0.4, cy - s * 0.28, s * 0.8, s * 0.56, s * 0.08);
            fillWithOutline(cr, c, ink, lw);
            polygonPath(cr, cx + s * 0.03, cy, s * 0.16, 3, 0);
            setColor(cr, {1, 1, 1});
            cairo_fill(cr);
            break;
    }
}

// Only shrinks text and never enlarges it. Width grows in step with font size, so one measurement
// is enough: text that measures 200 at size 40 gets size 30 for a width of 150. Empty text
// measures 0 and keeps its size. The result holds only for text drawn in the same bold face. The
// context is left at the size that was tried, so callers must pass the returned value on.
double fittingFontSize(cairo_t* cr, const std::string& text, double size, double width) {
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr, text.c_str(), &e);
    return e.width > width ? size * width / e.width : size;
}

ImageDef panelImage(const std::string& name, int w, int h, Rgb colour) {
    // Corner and border follow the shorter side: a 460 by 620 panel gets a radius of 55.2 and a
    // border of 13.8. The border never drops below 3. The lambda's own w and h hide the integers
    // outside and are the ones used for drawing.
    return {name, w, h, [colour](cairo_t* cr, double w, double h) {
                glossyPanel(cr, 1, 1, w - 2, h - 2, std::min(w, h) * 0.12, colour,
                            std::max(3.0, std::min(w, h) * 0.03));
            }};
}

// The icon comes as a plain int so that a negative value can mean none; other values are cast to
// Icon. The caption is not fitted to the width, so a long one needs a wider button.
ImageDef buttonImage(const std::string& name, int w, int h, Rgb colour, const std::string& caption,
                     int icon) {
    return {name, w, h, [colour, caption, icon](cairo_t* cr, double w, double h) {
                glossyPanel(cr, 1, 1, w - 2, h - 2, h * 0.45, colour, 3);
                double textX = w / 2;
                if (icon >= 0) {
                    drawIcon(cr, Icon(icon), h * 0.55, h / 2, h * 0.7, {1, 1, 1});
                    // Moves the caption right to make room for the icon. On a 220 by 70 button the
                    // icon is centred at x 38.5 and the text at 131 instead of 110.
                    textX = w / 2 + h * 0.3;
                }
                if (!caption.empty())
                    centeredText(cr, caption, textX, h / 2, h * 0.42, {1, 1, 1}, true,
                                 darken(colour, 0.6), 3);
            }};
}

ImageDef iconButtonImage(const std::string& name, int size, Rgb colour, Icon icon) {
    return {name, size, size, [colour, icon](cairo_t* cr, double w, double h) {
                // The ball stays 2 pixels inside the canvas. At size 56 its radius is 26 and the
                // icon on it is about 35 across.
                glossyBall(cr, w / 2, h / 2, w / 2 - 2, colour);
                drawIcon(cr, icon, w / 2, h / 2, w * 0.62, {1, 1, 1});
            }};
}

ImageDef switchOffImage(const std::string& name, int size, Icon icon) {
    return {name, size, size, [icon](cairo_t* cr, double w, double h) {
                // Ball and icon use the same proportions as iconButtonImage, so at equal size the
                // off picture can take the place of the on picture without a jump.
                glossyBall(cr, w / 2, h / 2, w / 2 - 2, {0.5, 0.5, 0.55});
                drawIcon(cr, icon, w / 2, h / 2, w * 0.62, {0.93, 0.93, 0.95});
                cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
                cairo_move_to(cr, w * 0.24, h * 0.24);
                cairo_line_to(cr, w * 0.76, h * 0.76);
                cairo_set_source_rgb(cr, 1, 1, 1);
                cairo_set_line_width(cr, w * 0.14);
                // The white stroke is wider and goes first, so it remains as a 3 percent edge on
                // both sides of the red bar. The path has to survive it for the second stroke.
                cairo_stroke_preserve(cr);
                cairo_set_source_rgb(cr, 0.85, 0.15, 0.12);
                cairo_set_line_width(cr, w * 0.08);
                cairo_stroke(cr);
            }};
}

ImageDef textImage(const std::string& name, int w, int h, const std::string& text, Rgb colour,
                   double fontSize) {
    return {name, w, h, [text, colour, fontSize](cairo_t* cr, double w, double h) {
                // A font size of zero or less means 62 percent of the height. An explicit size is
                // only an upper limit, because either one is reduced until the text fits 92
                // percent of the width. The rest leaves room for the outline.
                const double size =
                    fittingFontSize(cr, text, fontSize > 0 ? fontSize : h * 0.62, w * 0.92);
                centeredText(cr, text, w / 2, h / 2, size, colour, true, darken(colour, 0.7),
                             std::max(2.0, size * 0.12));
            }};
}

ImageDef bannerImage(const std::string& name, int w, int h, const std::string& text, Rgb colour) {
    return {name, w, h, [text, colour](cairo_t* cr, double w, double h) {
                // A ribbon with folded ends behind an outlined word.
                cairo_move_to(cr, 2, h * 0.3);
                cairo_line_to(cr, w * 0.12, h * 0.3);
                cairo_line_to(cr, w * 0.12, h * 0.85);
                cairo_line_to(cr, 2, h * 0.85);
                cairo_line_to(cr, w * 0.06, h * 0.58);
                cairo_close_path(cr);
                cairo_move_to(cr, w - 2, h * 0.3);
                cairo_line_to(cr, w * 0.88, h * 0.3);
                cairo_line_to(cr, w * 0.88, h * 0.85);
                cairo_line_to(cr, w - 2, h * 0.85);
                cairo_line_to(cr, w * 0.94, h * 0.58);
                cairo_close_path(cr);
                // Both tails are filled as one path before the body. They reach in to 12 percent
                // of the width while the body starts at 8 percent, so the body hides their inner
                // edges and seems to lie in front.
                fillWithOutline(cr, darken(colour, 0.25), darken(colour, 0.6), 2);
                roundedRect(cr, w * 0.08, h * 0.15, w * 0.84, h * 0.6, h * 0.12);
                fillWithOutline(cr, colour, darken(colour, 0.6), 3);
                // The text is held to 78 percent of the width, inside a body of 84 percent. Its
                // centre at 0.45 h is also the middle of the body, which spans 0.15 h to 0.75 h.
                const double size = fittingFontSize(cr, text, h * 0.48, w * 0.78);
                centeredText(cr, text, w / 2, h * 0.45, size, {1, 0.97, 0.85}, true,
                             darken(colour, 0.65), size * 0.14);
            }};
}

ImageDef iconImage(const std::string& name, int size, Icon icon, Rgb colour) {
    return {name, size, size, [icon, colour](cairo_t* cr, double w, double h) {
                // The slightly reduced size leaves a little room for the outline at the edge of
                // the canvas.
                drawIcon(cr, icon, w / 2, h / 2, w * 0.95, colour);
            }};
}

ImageDef raysImage(const std::string& name, int size, Rgb colour) {
    return {name, size, size, [colour](cairo_t* cr, double w, double h) {
                for (int i = 0; i < 16; ++i) {
                    // Rays start every 22.5 degrees and are 11.25 degrees wide, so light and gap
                    // are equal. All sixteen go into one path that is filled once.
                    const double a0 = i * M_PI / 8, a1 = a0 + M_PI / 16;
                    cairo_move_to(cr, w / 2, h / 2);
                    cairo_line_to(cr, w / 2 + w / 2 * std::cos(a0), h / 2 + h / 2 * std::sin(a0));
                    cairo_line_to(cr, w / 2 + w / 2 * std::cos(a1), h / 2 + h / 2 * std::sin(a1));
                    cairo_close_path(cr);
                }
                cairo_pattern_t* p =
                    cairo_pattern_create_radial(w / 2, h / 2, 0, w / 2, h / 2, w / 2);
                // The colour fades from nearly solid in the centre to nothing at the radius of the
                // ray tips, so the rays have no hard ends.
                cairo_pattern_add_color_stop_rgba(p, 0, colour.r, colour.g, colour.b, 0.9);
                cairo_pattern_add_color_stop_rgba(p, 1, colour.r, colour.g, colour.b, 0);
                cairo_set_source(cr, p);
                cairo_fill(cr);
                // The context holds its own reference to the pattern, so this one can be dropped
                // after drawing. Leaving the call out would leak a pattern for each image drawn.
                cairo_pattern_destroy(p);
            }};
}

ImageDef glowImage(const std::string& name, int size, Rgb colour) {
    return {name, size, size, [colour](cairo_t* cr, double w, double h) {
                cairo_pattern_t* p =
                    cairo_pattern_create_radial(w / 2, h / 2, 0, w / 2, h / 2, w / 2);
                cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 1);
                cairo_pattern_add_color_stop_rgba(p, 0.3, colour.r, colour.g, colour.b, 0.8);
                cairo_pattern_add_color_stop_rgba(p, 1, colour.r, colour.g, colour.b, 0);
                cairo_set_source(cr, p);
                // Paints the whole canvas without a path. Outside the circle the gradient
                // continues with its last stop, which is fully transparent, so the corners stay
                // empty.
                cairo_paint(cr);
                cairo_pattern_destroy(p);
            }};
}

ImageDef barImage(const std::string& name, int w, int h, Rgb colour) {
    return {name, w, h, [colour](cairo_t* cr, double w, double h) {
                // The radius is half the inner height, (h - 2) / 2, so both ends are full half
                // circles.
                roundedRect(cr, 1, 1, w - 2, h - 2, h / 2 - 1);
                cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, h);
                const Rgb hi = lighten(colour, 0.5), lo = darken(colour, 0.2);
                // The gradient runs from top to bottom, light to dark, with the plain colour in
                // the middle, which makes the bar look round.
                cairo_pattern_add_color_stop_rgb(p, 0, hi.r, hi.g, hi.b);
                cairo_pattern_add_color_stop_rgb(p, 0.5, colour.r, colour.g, colour.b);
                cairo_pattern_add_color_stop_rgb(p, 1, lo.r, lo.g, lo.b);
                cairo_set_source(cr, p);
                cairo_fill(cr);
                cairo_pattern_destroy(p);
            }};
}

ImageDef tagImage(const std::string& name, int w, int h, Rgb colour) {
    return {name, w, h, [colour](cairo_t* cr, double w, double h) {
                roundedRect(cr, 1, 1, w - 2, h - 2, h * 0.45);
                cairo_set_source_rgba(cr, colour.r, colour.g, colour.b, 0.85);
                // Keeps the path so that the outline follows the same shape. The fill lets 15
                // percent of the background through, and the outline is solid. The outline is 2
                // wide on a path 1 pixel in, so it just fits the canvas.
                cairo_fill_preserve(cr);
                setColor(cr, darken(colour, 0.5));
                cairo_set_line_width(cr, 2);
                cairo_stroke(cr);
            }};
}

ImageDef plateTextImage(const std::string& name, int w, int h, const std::string& text, Rgb plate) {
    return {name, w, h, [text, plate](cairo_t* cr, double w, double h) {
                roundedRect(cr, 1.5, 1.5, w - 3, h - 3, (h - 3) / 2);
                cairo_set_source_rgba(cr, plate.r, plate.g, plate.b, 0.82);
                cairo_fill_preserve(cr);
                setColor(cr, lighten(plate, 0.55));
                cairo_set_line_width(cr, 2);
                cairo_stroke(cr);
                // Taking the height off the width keeps the text clear of the round ends: a 200 by
                // 40 plate leaves 160 for it. The plate therefore has to be wider than it is high,
                // or no positive text size comes out.
                const double size = fittingFontSize(cr, text, h * 0.56, w - h);
                centeredText(cr, text, w / 2, h / 2, size, {1, 1, 1}, true, darken(plate, 0.5),
                             std::max(2.0, size * 0.1));
            }};
}

ImageDef textLinesImage(const std::string& name, int w, int h,
                        const std::vector<std::string>& lines, Rgb colour) {
    return {name, w, h, [lines, colour](cairo_t* cr, double w, double h) {
                // The height is shared equally among the lines. Four lines in 100 pixels get 25
                // each, a font size of at most 18, and centres at 12.5, 37.5, 62.5 and 87.5. With
                // an empty list both loops are skipped and nothing is drawn.
                const double pitch = h / lines.size();
                double size = pitch * 0.72;
                // All lines take the size of the one that has to shrink most, so the block looks
                // even. That is why everything is measured before the first line is drawn.
                for (const std::string& line : lines)
                    size = std::min(size, fittingFontSize(cr, line, pitch * 0.72, w * 0.96));
                for (size_t i = 0; i < lines.size(); ++i)
                    centeredText(cr, lines[i], w / 2, pitch * (i + 0.5), size, colour, true);
            }};
}

}  // namespace assetgen
