// In-level art: banners and sprites of the game layer, the HUD sheet and its layout.
#include "Content.h"
#include "Layout.h"
#include "Palette.h"
#include "UiKit.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

namespace {

// The plank colour kWood is shared by topLine.png and seat.png, and kGold by the cost tag, star
// bar, star and coin of the HUD, so a change to either recolours several images at once.
const Rgb kGold{1.0, 0.78, 0.15}, kSky{0.25, 0.6, 0.95}, kWood{0.62, 0.4, 0.2},
    kPink{0.95, 0.4, 0.6};

// The painter copies colour and icon because it runs later, from a queued job, when the arguments
// of this call are gone. It works from back to front: a darkened ball, a translucent black disc
// that dims the middle, then the icon in a lightened tint of the same colour. On the 72 px canvas
// the ball has a radius of 33 and the disc about 24, which leaves a bright rim around the icon.
ImageDef lantern(const std::string& name, int colour, Icon icon) {
    return {name, 72, 72, [colour, icon](cairo_t* cr, double w, double h) {
                glossyBall(cr, w / 2, h / 2, w / 2 - 3, darken(bubbleColour(colour), 0.35));
                cairo_arc(cr, w / 2, h / 2, w * 0.33, 0, 2 * M_PI);
                cairo_set_source_rgba(cr, 0, 0, 0, 0.3);
                cairo_fill(cr);
                drawIcon(cr, icon, w / 2, h / 2, w * 0.45, lighten(bubbleColour(colour), 0.3));
            }};
}

// The gauge drawn over a lantern as it fills from the bottom.
ImageDef gauge(const std::string& name, int colour) {
    // Canvas size and radius (72 and w / 2 - 3) repeat those of lantern, so the two pictures cover
    // each other exactly. Change them in both places or the liquid will spill over the rim or fall
    // short of it.
    return {name, 72, 72, [colour](cairo_t* cr, double w, double h) {
                // Glowing liquid, clear in the middle so the lantern's spirit
                // shows through as it fills.
                cairo_arc(cr, w / 2, h / 2, w / 2 - 3, 0, 2 * M_PI);
                const Rgb c = bubbleColour(colour);
                cairo_pattern_t* p =
                    cairo_pattern_create_radial(w / 2, h / 2, 0, w / 2, h / 2, w / 2 - 3);
                // Opacity grows outwards: 0.2 in the centre, 0.45 at 60% of the radius (about 20
                // of 33 px) and 0.85 at the edge, so the icon beneath stays readable while the rim
                // carries the colour.
                cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, 0.2);
                cairo_pattern_add_color_stop_rgba(p, 0.6, c.r, c.g, c.b, 0.45);
                cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0.85);
                cairo_set_source(cr, p);
                cairo_fill(cr);
                // The context holds its own reference to the pattern since cairo_set_source, so
                // this only gives up the one from creation. Without it each painted gauge would
                // leak a gradient.
                cairo_pattern_destroy(p);
                // cairo_fill has consumed the path, so the circle is laid again for the white rim.
                cairo_arc(cr, w / 2, h / 2, w / 2 - 3, 0, 2 * M_PI);
                cairo_set_source_rgba(cr, 1, 1, 1, 0.6);
                cairo_set_line_width(cr, 3);
                cairo_stroke(cr);
            }};
}

// The two sockets differ only in the colour passed in, which keeps the normal and the "disabled"
// frame of a prop button the same shape when one replaces the other.
ImageDef socket(const std::string& name, Rgb colour) {
    return {name, 56, 56, [colour](cairo_t* cr, double w, double h) {
                roundedRect(cr, 2, 2, w - 4, h - 4, 12);
                fillWithOutline(cr, colour, darken(colour, 0.5), 3);
                // The inner recess is inset 5 px further than the outer plate and its corner
                // radius shrinks from 12 to 9, so the border keeps a nearly even width around the
                // corners.
                roundedRect(cr, 7, 7, w - 14, h - 14, 9);
                cairo_set_source_rgba(cr, 0, 0, 0, 0.25);
                cairo_fill(cr);
            }};
}

ImageDef animalPhoto(const std::string& name, int animal);

}  // namespace

// Declared between the two unnamed namespaces on purpose: inside one of them the same line would
// declare a separate function with internal linkage, and the call in animalPhoto would bind to
// that.
void drawAnimalFace(cairo_t* cr, int animal, double cx, double cy, double s);

namespace {

// The face is 0.8 of the canvas, about 51 px, and sits 2 px below the centre of the cream disc.
// The animal index is copied into the painter, which hands it on unchanged.
ImageDef animalPhoto(const std::string& name, int animal) {
    return {name, 64, 64, [animal](cairo_t* cr, double w, double h) {
                cairo_arc(cr, w / 2, h / 2, w / 2 - 2, 0, 2 * M_PI);
                fillWithOutline(cr, {0.95, 0.92, 0.8}, {0.45, 0.3, 0.15}, 3);
                drawAnimalFace(cr, animal, w / 2, h / 2 + 2, w * 0.8);
            }};
}

// Seven half rings with the lettering drawn last, so the text lies over the bands.
ImageDef rainbow() {
    return {
        "rainbow.png", 420, 140, [](cairo_t* cr, double w, double h) {
            // Both the radius step and the line width are 12, so neighbouring bands touch without
            // gap or overlap: the centre lines run from 202 px for i = 0 down to 130 px for i = 6.
            // Changing one 12 means changing the other. In cairo y grows downwards, so the sweep
            // from M_PI to 2 * M_PI is the upper half of the circle.
            for (int i = 0; i < 7; ++i) {
                // Bubble colour indices from the outermost band inwards. They are the indices
                // lantern and gauge use, so the outer band has the colour of lantern_red.png,
                // which is 2.
                const int order[7] = {2, 6, 3, 1, 5, 4, 7};
                cairo_arc(cr, w / 2, h - 4, w / 2 - 8 - i * 12, M_PI, 2 * M_PI);
                setColor(cr, bubbleColour(order[i]));
                cairo_set_line_width(cr, 12);
                cairo_stroke(cr);
            }
            centeredText(cr, "BONUS!", w / 2, h * 0.72, 36, {1, 1, 1}, true, {0.5, 0.2, 0.5}, 5);
        }};
}

}  // namespace

// Queues the level's art on the generator: the game sheet, the blast frames, four loose images,
// then the HUD sheet with the layout that names its frames. The widget tree is built during this
// call, but the painters only run once Generator::run takes up the jobs, so they must not capture
// locals of this function by reference.
void addGameUi(Generator& gen) {
    std::vector<ImageDef> ui{
        {"topLine.png", 480, 14,
         [](cairo_t* cr, double w, double h) {
             // The plank covers y 2 to h - 4, which is 2 to 10 on this 14 px strip. The grain
             // lines below start and end on the same two edges.
             cairo_rectangle(cr, 0, 2, w, h - 6);
             setColor(cr, kWood);
             cairo_fill(cr);
             // The slanted lines are gathered in one path and stroked together after the loop.
             // Each leans 8 px to the right and the next starts 16 px on, so they never meet.
             for (int x = 0; x < w; x += 16) {
                 cairo_move_to(cr, x, 2);
                 cairo_line_to(cr, x + 8, h - 4);
             }
             setColor(cr, darken(kWood, 0.4));
             cairo_set_line_width(cr, 2);
             cairo_stroke(cr);
             for (int x = 8; x < w; x += 32) {
                 polygonPath(cr, x, h - 3, 4, 3, 90);
                 setColor(cr, {1, 0.85, 0.3});
                 cairo_fill(cr);
             }
         }},
        bannerImage("ready.png", 360, 130, "READY?", {0.95, 0.55, 0.1}),
        bannerImage("finish.png", 380, 140, "ALL SAVED!", {0.2, 0.7, 0.3}),
        bannerImage("combo.png", 300, 100, "COMBO", {0.85, 0.2, 0.55}),
        rainbow(),
        iconButtonImage("swap.png", 52, {0.3, 0.7, 0.4}, Icon::Restart),
        {"seat.png", 100, 44,
         [](cairo_t* cr, double w, double h) {
             // An ellipse is made as a unit circle under a scaled matrix, here with radii of 48
             // and 18 px. The matrix is restored before the outline is drawn, otherwise the pen
             // would be stretched as well and the line would be uneven. The path survives
             // cairo_restore because it is not part of the saved state.
             cairo_save(cr);
             cairo_translate(cr, w / 2, h * 0.55);
             cairo_scale(cr, w / 2 - 2, h / 2 - 4);
             cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
             cairo_restore(cr);
             fillWithOutline(cr, kWood, darken(kWood, 0.5), 3);
             // The seat's top is a smaller ellipse of 36 by 10 px, centred about 4 px higher than
             // the first. The shift leaves more of the dark wood showing below than above, which
             // gives the seat its thickness.
             cairo_save(cr);
             cairo_translate(cr, w / 2, h * 0.45);
             cairo_scale(cr, w / 2 - 14, h / 2 - 12);
             cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
             cairo_restore(cr);
             setColor(cr, lighten(kWood, 0.3));
             cairo_fill(cr);
         }},
        bannerImage("only_10_bubbles.png", 320, 80, "10 moves left!", {0.85, 0.25, 0.2}),
        textImage("add_moves_number.png", 90, 60, "+2", {0.3, 0.9, 0.35}),
        textImage("reduce_moves_number.png", 90, 60, "-2", {0.95, 0.3, 0.3}),
        {"dark.png", 480, 960,
         [](cairo_t* cr, double w, double h) {
             // The light spot sits at 30% of the height, (240, 288) on this canvas, and the shade
             // deepens from an opacity of 0.35 within 50 px to 0.75 at 768 px. The farthest
             // corners are about 714 px away, so the darkening goes on right to the edge of the
             // picture with no visible ring.
             cairo_pattern_t* p =
                 cairo_pattern_create_radial(w / 2, h * 0.3, 50, w / 2, h * 0.3, h * 0.8);
             cairo_pattern_add_color_stop_rgba(p, 0, 0.05, 0, 0.15, 0.35);
             cairo_pattern_add_color_stop_rgba(p, 1, 0, 0, 0.05, 0.75);
             cairo_set_source(cr, p);
             cairo_paint(cr);
             cairo_pattern_destroy(p);
         }},
        iconImage("chongwu_big.png", 64, Icon::CatFace, {1.0, 0.7, 0.35}),
        {"guide_arrow.png", 64, 64,
         [](cairo_t* cr, double w, double h) {
             drawIcon(cr, Icon::ArrowRight, w / 2, h / 2, w * 0.9, {1, 0.85, 0.2});
         }},
        glowImage("green_skill_blink.png", 24, {0.6, 0.4, 1.0}),
        // The column's ice: a faceted block of violet-blue ice with a frosty rim
        // and a snowflake frozen inside.
        {"green_skill_purple.png", 48, 48,
         [](cairo_t* cr, double w, double h) {
             const double cx = w / 2, cy = h / 2, r = w / 2 - 2;
             // With the path emptied there is no current point, so the first cairo_line_to of the
             // loop acts as a move and no stray line leads into the hexagon.
             cairo_new_path(cr);
             for (int k = 0; k < 6; ++k) {
                 // The 30 degree offset puts corners at the top and bottom and leaves the left and
                 // right sides vertical. With r = 22 the block is 44 px tall but only about 38 px
                 // wide.
                 const double a = M_PI / 6 + k * M_PI / 3;
                 cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
             }
             cairo_close_path(cr);
             cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, w, h);
             cairo_pattern_add_color_stop_rgba(p, 0, 0.92, 0.97, 1, 0.95);
             cairo_pattern_add_color_stop_rgba(p, 0.5, 0.6, 0.7, 1, 0.85);
             cairo_pattern_add_color_stop_rgba(p, 1, 0.55, 0.35, 0.95, 0.9);
             cairo_set_source(cr, p);
             // Preserving the path lets the white rim be stroked along the same hexagon that was
             // just filled.
             cairo_fill_preserve(cr);
             cairo_pattern_destroy(p);
             cairo_set_source_rgba(cr, 1, 1, 1, 0.95);
             cairo_set_line_width(cr, 2.5);
             cairo_stroke(cr);
             // Facets from the centre to every other corner.
             for (int k = 0; k < 6; k += 2) {
                 // Stepping k by 2 picks the corners at 30, 150 and 270 degrees, which on screen
                 // are lower right, lower left and top. The three lines split the hexagon into
                 // equal rhombi, so it looks like a cube seen corner on. The angle formula must
                 // stay the same as for the outline or the facets miss its corners.
                 const double a = M_PI / 6 + k * M_PI / 3;
                 cairo_move_to(cr, cx, cy);
                 cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
             }
             cairo_set_source_rgba(cr, 1, 1, 1, 0.45);
             cairo_set_line_width(cr, 1.5);
             cairo_stroke(cr);
             // Three strokes through the centre, 60 degrees apart, make the six arms of the
             // snowflake. Each arm is half of r long, 11 px, and so stays well clear of the rim.
             for (int k = 0; k < 3; ++k) {
                 const double a = k * M_PI / 3;
                 cairo_move_to(cr, cx - r * 0.5 * std::cos(a), cy - r * 0.5 * std::sin(a));
                 cairo_line_to(cr, cx + r * 0.5 * std::cos(a), cy + r * 0.5 * std::sin(a));
             }
             cairo_set_source_rgba(cr, 1, 1, 1, 0.95);
             cairo_set_line_width(cr, 2.5);
             cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
             cairo_stroke(cr);
         }},
        iconImage("tilitubiao.png", 48, Icon::Power, {1.0, 0.85, 0.15}),
        {"youxizhongweijiesuodaojue.png", 56, 56,
         [](cairo_t* cr, double w, double h) {
             roundedRect(cr, 2, 2, w - 4, h - 4, 12);
             cairo_set_source_rgba(cr, 0.1, 0.1, 0.15, 0.65);
             cairo_fill(cr);
             drawIcon(cr, Icon::Lock, w / 2, h / 2, w * 0.7, {0.95, 0.75, 0.2});
         }},
        iconImage("jinzhidumogu.png", 48, Icon::Mushroom, {0.85, 0.2, 0.3}),
        iconImage("jinzhikuluo.png", 48, Icon::Skull, {0.9, 0.9, 0.85}),
        iconImage("jinzhikushuye.png", 48, Icon::Leaf, {0.6, 0.45, 0.2}),
    };
    // The HUD layout at the end lists this sheet next to its own, because Button_special_use takes
    // its icon jinzhidumogu.png from here. Removing that frame breaks the HUD as well.
    gen.sheet("res/game_ui.plist", ui, "res/");

    // The red skill's blast: 26 frames of a fireball that flashes white-hot,
    // swells over the bomb's two rings of cells with a shock ring running
    // ahead of it, throws sparks and burns out into smoke.
    std::vector<ImageDef> explode;
    // Counts from 1 because i goes straight into the frame name, red_explode_01.png to
    // red_explode_26.png. The painter subtracts the 1 again to get its time.
    for (int i = 1; i <= 26; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "red_explode_%02d.png", i);
        explode.push_back(
            {name, 256, 256, [i](cairo_t* cr, double w, double h) {
                 // t runs from 0 in frame 1 to exactly 1 in frame 26, and whatever moves or fades
                 // below derives from it. To change the number of frames, change the 25 here
                 // together with the loop's limit, or the blast will stop before it has faded or
                 // run past its end.
                 const double t = (i - 1) / 25.0, cx = w / 2, cy = h / 2;
                 // The fireball grows during the first quarter only: fire reaches 1 by frame 8,
                 // while fade falls evenly over the whole run.
                 const double fire = std::min(1.0, t * 4), fade = 1 - t;
                 // The square root makes the growth quick at first. Frame 1 has a radius of about
                 // 36 px, frame 2 (t = 0.04, fire = 0.16) already about 71, and the limit of 0.48
                 // * w is about 123 px, just inside the 128 px half width of the canvas.
                 const double r = w * (0.14 + 0.34 * std::sqrt(fire));
                 cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
                 cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 0.85, fade);
                 cairo_pattern_add_color_stop_rgba(p, 0.35, 1, 0.8, 0.2, fade);
                 cairo_pattern_add_color_stop_rgba(p, 0.7, 1, 0.35, 0.05, fade * 0.85);
                 // The last stop is fully clear, and cairo extends it beyond r, so painting the
                 // whole canvas leaves no edge. In frame 26 fade is 0 and the other stops vanish
                 // too.
                 cairo_pattern_add_color_stop_rgba(p, 1, 0.6, 0.05, 0.02, 0);
                 cairo_set_source(cr, p);
                 cairo_paint(cr);
                 cairo_pattern_destroy(p);
                 // Smoke gathering as the fire dies.
                 if (t > 0.4) {
                     // The smoke is a soft ring: clear inside 0.3 r, densest at about 0.79 r and
                     // clear again at r. Its opacity, (t - 0.4) * fade, starts from 0, peaks at
                     // 0.09 around t = 0.7 and returns to 0 in the last frame, so it neither pops
                     // in nor is cut off.
                     cairo_pattern_t* smoke =
                         cairo_pattern_create_radial(cx, cy, r * 0.3, cx, cy, r);
                     cairo_pattern_add_color_stop_rgba(smoke, 0, 0.25, 0.2, 0.2, 0);
                     cairo_pattern_add_color_stop_rgba(smoke, 0.7, 0.3, 0.25, 0.25,
                                                       (t - 0.4) * fade);
                     cairo_pattern_add_color_stop_rgba(smoke, 1, 0.3, 0.25, 0.25, 0);
                     cairo_set_source(cr, smoke);
                     cairo_paint(cr);
                     cairo_pattern_destroy(smoke);
                 }
                 // The shock ring runs out fast and thins.
                 const double ring = w * (0.12 + 0.36 * std::sqrt(std::min(1.0, t * 2.5)));
                 // The ring travels from about 31 px to 123 px and arrives at t = 0.4, which is
                 // frame 11.
                 cairo_arc(cr, cx, cy, ring, 0, 2 * M_PI);
                 // The ring's opacity would fall below 0 after t = 0.45, so std::max holds it at
                 // 0. Frame 12 (t = 0.44) still shows a trace of about 0.03, frame 13 none.
                 cairo_set_source_rgba(cr, 1, 0.95, 0.7, std::max(0.0, 1 - t * 2.2));
                 cairo_set_line_width(cr, 10 * (1 - t) + 2);
                 cairo_stroke(cr);
                 for (int k = 0; k < 16; ++k) {
                     // The angle depends on k alone, so a spark keeps its direction from frame to
                     // frame and flies straight outwards. The k % 3 term adds 0, 0.3 or 0.6
                     // radians to break up the even spacing without random numbers, which keeps
                     // the result repeatable. The distance grows from half of r to 1.2 times r.
                     const double a = k * (2 * M_PI / 16) + 0.3 * (k % 3), d = r * (0.5 + 0.7 * t);
                     const double x = cx + d * std::cos(a), y = cy + d * std::sin(a);
                     cairo_move_to(cr, x, y);
                     // The streak points along its flight and shortens with fade, from 14 px to
                     // nothing, while its width and opacity shrink as well.
                     cairo_line_to(cr, x + 14 * fade * std::cos(a), y + 14 * fade * std::sin(a));
                     cairo_set_source_rgba(cr, 1, 0.85, 0.35, fade);
                     cairo_set_line_width(cr, 4 * fade + 1);
                     cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
                     cairo_stroke(cr);
                 }
             }});
    }
    gen.sheet("res/red_explode_anis.plist", explode, "res/");

    // A bare ring: the 10 px line is centred on a radius of 52, so it covers 47 to 57 px and keeps
    // 3 px clear of the canvas edge.
    gen.image("res/skill_diaphragm.png", 120, 120, [](cairo_t* cr, double w, double h) {
        cairo_arc(cr, w / 2, h / 2, w / 2 - 8, 0, 2 * M_PI);
        cairo_set_source_rgba(cr, 1, 0.95, 0.6, 0.9);
        cairo_set_line_width(cr, 10);
        cairo_stroke(cr);
    });
    gen.image("res/skill_flicker.png", 120, 120, [](cairo_t* cr, double w, double h) {
        // Borrows the painter of a temporary glow definition and runs it at once on this canvas,
        // without adding a separate image. It has to come first, as the star is drawn over it.
        glowImage("", 120, {1, 0.9, 0.4}).paint(cr, w, h);
        starPath(cr, w / 2, h / 2, w / 2, w * 0.06, 4);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.9);
        cairo_fill(cr);
    });
    // The bubble's radius is 22 px on a 48 px canvas, leaving a 2 px margin for smooth edges.
    gen.image("res/yellow_skill_bubble.png", 48, 48,
              [](cairo_t* cr, double w, double h) { drawBubble(cr, 17, w / 2, h / 2, w / 2 - 2); });
    // The whirlwind's gust over each cell it sweeps: three white arms of wind
    // curling into the middle over a warm glow.
    gen.image("res/yellow_skill_mask.png", 64, 64, [](cairo_t* cr, double w, double h) {
        glowImage("", 64, {1, 0.85, 0.3}).paint(cr, w, h);
        const double cx = w / 2, cy = h / 2;
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        for (int arm = 0; arm < 3; ++arm) {
            const double turn = arm * 2 * M_PI / 3;
            // Each arm starts with an empty path, so its first cairo_line_to only sets the
            // starting point and the arms are not joined to one another.
            cairo_new_path(cr);
            for (int k = 0; k <= 40; ++k) {
                // Along an arm u goes from 0 to 1 in 40 short segments, while the angle turns
                // through 288 degrees and the radius grows from 4 to 28 px. The stroke is 3.5 px
                // wide, so even the round cap at the outer end stays within the 32 px half width.
                const double u = k / 40.0, a = turn + u * 1.6 * M_PI, r = 4 + u * (w / 2 - 8);
                cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
            }
            cairo_set_source_rgba(cr, 1, 1, 1, 0.95);
            cairo_set_line_width(cr, 3.5);
            cairo_stroke(cr);
        }
    });

    // HUD sheet and layout.
    std::vector<ImageDef> hud{
        {"hud_top_frame.png", 480, 84,
         [](cairo_t* cr, double w, double h) {
             // The panel starts at -10, -20 and is wider than the canvas, so its left, right and
             // top borders fall outside. Only the lower edge shows, at y = 82 of 84, and the bar
             // looks attached to the top of the screen.
             glossyPanel(cr, -10, -20, w + 20, h + 18, 22, kSky, 5);
         }},
        {"hud_bottom_frame.png", 480, 100,
         [](cairo_t* cr, double w, double h) {
             // The reverse of the top frame: the upper edge shows at y = 4, while the sides and
             // the lower edge run off the canvas.
             glossyPanel(cr, -10, 4, w + 20, h + 20, 26, {0.45, 0.3, 0.18}, 5);
             for (int x = 20; x < w; x += 60) {
                 cairo_arc(cr, x, 22, 4, 0, 2 * M_PI);
                 setColor(cr, {0.3, 0.2, 0.1});
                 cairo_fill(cr);
             }
         }},
        iconButtonImage("hud_pause.png", 52, {0.95, 0.55, 0.1}, Icon::Pause),
        lantern("lantern_red.png", 2, Icon::Power),
        lantern("lantern_green.png", 1, Icon::ArrowRight),
        lantern("lantern_yellow.png", 3, Icon::Restart),
        lantern("lantern_blue.png", 5, Icon::Plus),
        gauge("youxizhong-jinenghong.png", 2),
        gauge("youxizhong-jinenglv.png", 1),
        gauge("youxizhong-jinenghuang.png", 3),
        gauge("youxizhong-jinenglan.png", 5),
        glowImage("hud_skill_light.png", 100, {1, 0.95, 0.5}),
        iconButtonImage("hud_animal_skill.png", 72, {0.95, 0.65, 0.2}, Icon::Star),
        barImage("youxizhongjinengjindutiaojindu.png", 110, 16, {1, 0.6, 0.1}),
        {"hud_animal_bar_bg.png", 120, 24,
         [](cairo_t* cr, double w, double h) {
             roundedRect(cr, 1, 1, w - 2, h - 2, h / 2);
             fillWithOutline(cr, {0.2, 0.15, 0.1}, {0.6, 0.45, 0.2}, 2);
         }},
        animalPhoto("animal_photo_0.png", 0),
        animalPhoto("animal_photo_1.png", 1),
        animalPhoto("animal_photo_2.png", 2),
        glowImage("youxizhongqietubiao.png", 80, {0.5, 0.8, 1.0}),
        glowImage("youxizhongshizitubiao.png", 80, {1.0, 0.75, 0.2}),
        glowImage("youxizhongjinengtubiaoqqq.png", 80, {1.0, 0.5, 0.75}),
        socket("hud_prop_socket.png", {0.3, 0.5, 0.8}),
        socket("hud_prop_socket_used.png", {0.42, 0.44, 0.48}),
        iconImage("hud_prop_line.png", 44, Icon::Aim, {1, 1, 1}),
        {"hud_prop_super.png", 44, 44,
         [](cairo_t* cr, double w, double h) { drawBubble(cr, 12, w / 2, h / 2, w / 2 - 2); }},
        {"hud_prop_six.png", 44, 44,
         [](cairo_t* cr, double w, double h) { drawBubble(cr, 14, w / 2, h / 2, w / 2 - 2); }},
        iconImage("hud_prop_special.png", 44, Icon::Gift, {0.9, 0.3, 0.6}),
        tagImage("hud_cost_bg.png", 52, 20, kGold),
        tagImage("hud_have_bg.png", 30, 20, {0.3, 0.75, 0.3}),
        {"hud_star_bar_bg.png", 128, 18,
         [](cairo_t* cr, double w, double h) {
             roundedRect(cr, 1, 1, w - 2, h - 2, h / 2);
             fillWithOutline(cr, {0.1, 0.15, 0.3}, {0.9, 0.9, 1}, 2);
         }},
        barImage("hud_star_bar_fill.png", 120, 14, kGold),
        iconImage("hud_star.png", 26, Icon::Star, kGold),
        {"hud_star_marker.png", 6, 22,
         [](cairo_t* cr, double w, double h) {
             roundedRect(cr, 0, 0, w, h, 2);
             setColor(cr, {1, 1, 1});
             cairo_fill(cr);
         }},
        iconImage("hud_coin.png", 30, Icon::Coin, kGold),
        iconImage("hud_cat.png", 40, Icon::CatFace, {1, 0.7, 0.35}),
    };
    // The widgets below refer to these frames by name, so a frame renamed in the list has to be
    // renamed there too.
    gen.sheet("currentMissionInfoBar/currentMissionInfoBar0.plist", hud, "currentMissionInfoBar/");

    // Makes a lantern with its glow as a child. The point 36, 36 is the centre of the 72 px
    // lantern frame, and z -1 places the light behind it. The glow starts hidden.
    auto lanternButton = [](const std::string& name, const std::string& frame,
                            const std::string& light, double x, double y) {
        return button(name, frame, x, y)
            .add(image(light, "hud_skill_light.png", 36, 36).z(-1).hidden());
    };
    // The four prop buttons share this structure and differ in names, icon and x. The count badge
    // starts visible and the price tag hidden, both reading "0". The label positions 15, 10 and
    // 26, 10 are the centres of the 30 x 20 and 52 x 20 badge frames, so they have to follow if
    // those sizes change.
    auto propButton = [](const std::string& name, const std::string& icon,
                         const std::string& iconFrame, const std::string& haveBg,
                         const std::string& haveLabel, const std::string& costBg,
                         const std::string& costLabel, double x) {
        return button(name, "hud_prop_socket.png", x, 40)
            .frame("disabled", "hud_prop_socket_used.png")
            .add(image(icon, iconFrame, 28, 28))
            .add(image(haveBg, "hud_have_bg.png", 48, 48).add(bmLabel(haveLabel, "0", 15, 10)))
            .add(image(costBg, "hud_cost_bg.png", 28, -4)
                     .hidden()
                     .add(bmLabel(costLabel, "0", 26, 10).set("scaleX", 0.7).set("scaleY", 0.7)));
    };
    // Placed at 64, 9, the centre of the 128 x 18 background, with the bar empty at the start.
    Widget starBar = Widget("LoadingBar", "ProgressBar_currentStarHp")
                         .frame("texture", "hud_star_bar_fill.png")
                         .set("percent", 0)
                         .at(64, 9);
    // The game places the markers and stars by x from the bar's centre, 60
    // points to either side: the holder's origin is that centre.
    Widget marks = panel("Panel_star_marks", 64, 9, 0, 0);
    // For i = 0, 1 and 2 the x comes to -20, 20 and 60, so the last pair stands at the right end
    // of the bar. Markers carry the tags 200 to 202 and stars 100 to 102; the separate ranges keep
    // a marker and its star apart within the same holder.
    for (int i = 0; i < 3; ++i) {
        marks.add(
            image("Image_star_marker" + std::to_string(i), "hud_star_marker.png", -20 + 40 * i, 0)
                .tag(200 + i));
        // The star shares its marker's x but sits 19 points higher, above the bar, and starts
        // hidden.
        marks.add(image("Image_star" + std::to_string(i), "hud_star.png", -20 + 40 * i, 19)
                      .tag(100 + i)
                      .hidden());
    }
    // The bar goes in before the marks, which places the markers over its fill.
    Widget starBg =
        image("Image_star_bar_bg", "hud_star_bar_bg.png", 200, 30).add(starBar).add(marks);
    // Layout coordinates count upwards from the bottom. The frame is 84 high and centred at 758,
    // so it spans 716 to 800 and ends flush with the top of the 800 point panel. Its children are
    // placed relative to the frame, hence y = 42 for the middle.
    Widget top = image("Image_youxizhongshangkuang", "hud_top_frame.png", 240, 758)
                     .add(button("pause_button", "hud_pause.png", 440, 42))
                     .add(image("Image_coin", "hud_coin.png", 320, 42))
                     .add(bmLabel("BitmapLabel_gold", "0", 370, 42))
                     .add(image("Image_yinjiudechongwu", "hud_cat.png", 40, 42))
                     .add(bmLabel("BitmapLabel_saveTarget", "0/0", 95, 42))
                     .add(starBg);
    // Centred at half its height of 100, so it rests on the lower edge of the panel.
    Widget bottom = image("Image_youxizhongxiakuang", "hud_bottom_frame.png", 240, 50);
    // The fill sits at 60, 12, the centre of the 120 x 24 background.
    Widget animalBar = image("Image_animal_skill_bar_bg", "hud_animal_bar_bg.png", 50, 118)
                           .add(Widget("ImageView", "Image_animal_skill_bar_fill").at(60, 12));
    // The four glows with opacity 0 reuse the lanterns' coordinates; Image_pruple belongs to the
    // green lantern at 42, 250. Move a lantern and its glow must move along. Button_special_use
    // passes the same x as Button_sixColor_use, and the .at(420, 100) that follows lifts it from
    // the common row at y = 40 to a place above that button.
    Widget root =
        panel("Panel_hud", 0, 0, 480, 800)
            .add(top)
            .add(bottom)
            .add(lanternButton("Button_red_lantern", "lantern_red.png", "Image_red_light", 42, 330))
            .add(lanternButton("Button_green_lantern", "lantern_green.png", "image_green_light", 42,
                               250))
            .add(lanternButton("Button_yellow_lantern", "lantern_yellow.png", "Image_yellow_light",
                               438, 330))
            .add(lanternButton("Button_blue_lantern", "lantern_blue.png", "Image_blue_light", 438,
                               250))
            .add(image("Image_red", "hud_skill_light.png", 42, 330).set("opacity", 0))
            .add(image("Image_yellow", "hud_skill_light.png", 438, 330).set("opacity", 0))
            .add(image("Image_blue", "hud_skill_light.png", 438, 250).set("opacity", 0))
            .add(image("Image_pruple", "hud_skill_light.png", 42, 250).set("opacity", 0))
            .add(button("Button_animal_skill", "hud_animal_skill.png", 50, 165)
                     .add(image("Image_animal_photo", "animal_photo_0.png", 36, 36)))
            .add(animalBar)
            .add(propButton("Button_line_use", "Image_miaozhunxiaotubiao", "hud_prop_line.png",
                            "Image_lineHave_bg", "BitmapLabel_lineHave_number", "Image_lineCost_bg",
                            "BitmapLabel_lineCost", 300))
            .add(propButton("Button_super_bubble_use", "Image_caixingtubiao", "hud_prop_super.png",
                            "Image_superHave_bg", "BitmapLabel_superHave_number",
                            "Image_superCost_bg", "BitmapLabel_superCost", 360))
            .add(propButton("Button_sixColor_use", "Image_caiseqiu", "hud_prop_six.png",
                            "Image_sixBubble_bg", "BitmapLabel_sixBubble_number",
                            "Image_sixCost_bg", "BitmapLabel_sixBubbleCost", 420))
            .add(propButton("Button_special_use", "Image_special", "jinzhidumogu.png",
                            "Image_specialHave_bg", "BitmapLabel_special_number",
                            "Image_specialCost_bg", "BitmapLabel_special_cost", 420)
                     .at(420, 100));
    // The tree is turned into text now, so widgets changed after this call would not reach the
    // file. Both sheets are named because the layout uses frames from each.
    gen.text("currentMissionInfoBar/currentMissionInfoBar.ExportJson",
             layoutFile({"currentMissionInfoBar/currentMissionInfoBar0.plist", "res/game_ui.plist"},
                        root));
}

}  // namespace assetgen
