// Screens outside the level: loading, level map, power popup, level end, shop, pause,
// settings, new-prop and tutorial popups, with their sheets, layouts and backgrounds.
#include "Content.h"
#include "Layout.h"
#include "Palette.h"
#include "UiKit.h"

#include <cmath>

namespace assetgen {

// Registers the backgrounds, sprite sheets and layout files for the screens outside play. For a
// typical screen, a list of ImageDef painters goes to Generator::sheet, and a widget tree that
// names those frames goes through layoutFile to Generator::text. The link between the two is only
// the frame name string, so a rename must be made on both sides. Painters run later as jobs on
// several threads, so they keep what they need by value and share no mutable state. Painters
// measure y downwards from the top of the image, while widget positions measure y upwards from the
// bottom of the parent.
void drawAnimalFace(cairo_t* cr, int animal, double cx, double cy, double s);

namespace {

const Rgb kInk{0.45, 0.28, 0.1};  // words on the cream panels
const Rgb kGreen{0.3, 0.75, 0.3}, kOrange{0.98, 0.6, 0.15}, kBlue{0.25, 0.55, 0.95},
    kRed{0.9, 0.3, 0.25}, kGold{1.0, 0.8, 0.2}, kPanel{0.98, 0.86, 0.6}, kPurple{0.6, 0.35, 0.85};

// The gradient runs along y only, and cairo_paint fills the entire surface, so w plays no part. It
// covers whatever was drawn before, which is why backdrop calls it first in each theme.
void sky(cairo_t* cr, double w, double h, Rgb top, Rgb bottom) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, h);
    cairo_pattern_add_color_stop_rgb(p, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(p, 1, bottom.r, bottom.g, bottom.b);
    cairo_set_source(cr, p);
    cairo_paint(cr);
    // The context holds its own reference to the source pattern, so this drops only the local one.
    // Without it each background would leak a pattern.
    cairo_pattern_destroy(p);
}

// Draws one ridge as a closed shape from a sine line down to the bottom corners. Here y grows
// downwards, so a larger base means a lower ridge, and nearer hills must be drawn after farther
// ones. The argument x / w * 5 covers 5 radians, about four fifths of a wave, whatever the width.
void hills(cairo_t* cr, double w, double h, Rgb colour, double base, double amp, double phase) {
    cairo_move_to(cr, 0, h);
    // Steps of 8 end exactly on the right edge for the 480 wide backgrounds (60 steps). With a
    // width that is not a multiple of 8 the last sample falls short, and the ridge slants from
    // there down to the corner.
    for (double x = 0; x <= w; x += 8)
        cairo_line_to(cr, x, base + amp * std::sin(x / w * 5 + phase));
    cairo_line_to(cr, w, h);
    cairo_close_path(cr);
    setColor(cr, colour);
    cairo_fill(cr);
}

// Scatters n clouds over the upper half. The same seed gives the same clouds on each run, so the
// generated picture stays reproducible; another seed moves them all.
void clouds(cairo_t* cr, double w, double h, int n, uint32_t seed, double alpha) {
    for (int i = 0; i < n; ++i) {
        // A linear congruential step. The unsigned type matters: its overflow wraps modulo 2^32 by
        // definition, where a signed overflow would be undefined.
        seed = seed * 1103515245u + 12345u;
        // Different shifts of one state give x and y. For 480 x 800 they lie in 0..479 and 0..399.
        // The sizes become integer divisors here, so w must be at least 1 and h at least 2.
        const double x = (seed >> 8) % int(w), y = (seed >> 4) % int(h * 0.5);
        for (int k = 0; k < 4; ++k)
            cairo_arc(cr, x + k * 18, y + (k % 2) * 6, 18 + (k % 2) * 6, 0, 2 * M_PI);
        // The four overlapping puffs form one path and are filled once, so the translucent white
        // stays even. Filling them one by one would show brighter lenses where they overlap.
        cairo_set_source_rgba(cr, 1, 1, 1, alpha);
        cairo_fill(cr);
    }
}

// Works like clouds, but spreads over the full h it is given; a caller that wants stars only high
// up passes a smaller h, as the night theme does with h * 0.7.
void stars(cairo_t* cr, double w, double h, int n, uint32_t seed) {
    for (int i = 0; i < n; ++i) {
        seed = seed * 1103515245u + 12345u;
        const double x = (seed >> 8) % int(w), y = (seed >> 3) % int(h);
        // The two lowest bits of this generator simply count up, so seed % 4 cycles in order. From
        // seed 31 the first step leaves remainder 0, and the star sizes run 2, 3, 4, 5, 2 and so
        // on.
        starPath(cr, x, y, 2 + (seed % 4), 1, 4);
        // The remainder 0..4 turns into an opacity of 0.5 to 0.9, so the stars differ in
        // brightness as well as size.
        cairo_set_source_rgba(cr, 1, 1, 0.85, 0.5 + (seed % 5) * 0.1);
        cairo_fill(cr);
    }
}

// Returns the painter for a theme number instead of painting at once. The number is captured by
// value because the painter outlives this call. Within a case the calls go from back to front:
// sky, then clouds or stars, then the far ridge and the near one.
Painter backdrop(int theme) {
    return [theme](cairo_t* cr, double w, double h) {
        switch (theme) {
            case 0:  // meadow
                sky(cr, w, h, {0.45, 0.75, 1.0}, {0.85, 0.95, 1.0});
                clouds(cr, w, h, 6, 11, 0.8);
                hills(cr, w, h, {0.5, 0.8, 0.4}, h * 0.75, 25, 0);
                hills(cr, w, h, {0.35, 0.65, 0.3}, h * 0.85, 18, 2);
                break;
            case 1:  // sea shore
                sky(cr, w, h, {0.2, 0.55, 0.85}, {0.6, 0.85, 0.95});
                clouds(cr, w, h, 4, 23, 0.6);
                hills(cr, w, h, {0.1, 0.45, 0.75}, h * 0.72, 10, 1);
                hills(cr, w, h, {0.95, 0.85, 0.6}, h * 0.88, 12, 3);
                break;
            case 2:  // night
                sky(cr, w, h, {0.05, 0.07, 0.25}, {0.3, 0.2, 0.5});
                stars(cr, w, h * 0.7, 80, 31);
                // The moon comes after the stars so that none shines through it, and before the
                // hills. At 480 x 800 its centre is about (374, 120) with radius 40, well above
                // the ridge around y 640.
                cairo_arc(cr, w * 0.78, h * 0.15, 40, 0, 2 * M_PI);
                setColor(cr, {1, 0.97, 0.8});
                cairo_fill(cr);
                hills(cr, w, h, {0.15, 0.2, 0.35}, h * 0.8, 25, 2);
                break;
            case 3:  // combo glow
                sky(cr, w, h, {0.35, 0.05, 0.4}, {0.9, 0.3, 0.5});
                stars(cr, w, h, 120, 41);
                break;
            // Any number outside 0..3 ends here; addScreens passes 4 for the loading screen. The
            // row of nine bubbles has centres at x 40 to 440 and between 28 and 44 above the
            // bottom. With radius 18 the highest reaches 62 above the bottom, which leaves the bar
            // at 100 free.
            default:  // title
                sky(cr, w, h, {0.35, 0.7, 1.0}, {1.0, 0.9, 0.7});
                clouds(cr, w, h, 7, 53, 0.85);
                hills(cr, w, h, {0.55, 0.82, 0.45}, h * 0.78, 20, 1);
                // The title word comes from the logo animation, and the progress bar with the
                // prompt sits 100 points above the bottom: the bubbles keep below both.
                for (int i = 0; i < 9; ++i)
                    drawBubble(cr, 1 + i % 7, 40 + i * 50, h - 28 - (i % 3) * 8, 18);
                break;
        }
    };
}

// Draws three stars whatever n is: the first n filled, the rest as outlines, so the strip keeps
// its size and place for any result. An n of 0 would give three outlines.
ImageDef starsImage(const std::string& name, int n) {
    // A strip across the lower part of a level button, inside the ball, so that
    // the stars never reach the neighbouring button.
    return {name, 66, 24, [n](cairo_t* cr, double w, double h) {
                // Offsets of -21, 0 and 21 put the centres at x 12, 33 and 54 in the 66 wide
                // strip. The middle star sits 1 above the centre line and the outer two 1 below
                // it, for a slight arch.
                for (int i = 0; i < 3; ++i)
                    drawIcon(cr, i < n ? Icon::Star : Icon::StarOutline, w / 2 + (i - 1) * 21,
                             h / 2 + (i == 1 ? -1 : 1), 21, kGold);
            }};
}

// The art carries no number, since the layout lays a label over it. The lock is centred at 0.74 *
// 64, about 47 from the top, or 17 from the bottom in layout terms, close to the star strip at 13
// and clear of the number at 40.
ImageDef levelButton(const std::string& name, Rgb colour, bool locked) {
    return {name, 64, 64, [colour, locked](cairo_t* cr, double w, double h) {
                glossyBall(cr, w / 2, h / 2, w / 2 - 3, colour);
                // Below the level number, where an open level shows its stars.
                if (locked) drawIcon(cr, Icon::Lock, w / 2, h * 0.74, w * 0.34, {0.75, 0.75, 0.8});
            }};
}

// The index, not the file name, picks the face: arrow_monkey.png passes 0 and gets the same face
// as login_penguin.png, and arrow_koala.png passes 1 like login_lion.png.
ImageDef arrowWithFace(const std::string& name, int animal) {
    return {name, 70, 84, [animal](cairo_t* cr, double w, double h) {
                cairo_move_to(cr, w / 2, h - 2);
                cairo_line_to(cr, w * 0.25, h * 0.62);
                cairo_line_to(cr, w * 0.75, h * 0.62);
                cairo_close_path(cr);
                fillWithOutline(cr, kRed, darken(kRed, 0.5), 2);
                // The disc is drawn over the triangle to hide its flat base. At 84 high the base
                // lies at about y 52 and the disc reaches to about y 60, so the two read as one
                // pin with its tip at the bottom.
                cairo_arc(cr, w / 2, h * 0.38, w * 0.4, 0, 2 * M_PI);
                fillWithOutline(cr, {1, 1, 1}, darken(kRed, 0.5), 3);
                drawAnimalFace(cr, animal, w / 2, h * 0.4, w * 0.7);
            }};
}

// Paints a light disc with a darker rim of the same colour and one emblem inside. The proportions
// follow w and h, but the rim stays 4 units wide in the painter's own coordinates, so guidePicture
// scales the rim along with the rest.
ImageDef propPicture(const std::string& name, int bubble, Icon icon, Rgb colour) {
    return {name, 110, 110, [bubble, icon, colour](cairo_t* cr, double w, double h) {
                cairo_arc(cr, w / 2, h / 2, w / 2 - 3, 0, 2 * M_PI);
                fillWithOutline(cr, lighten(colour, 0.6), darken(colour, 0.4), 4);
                // Here 0 means that there is no bubble, although drawBubble has a picture for code
                // 0. With a positive code the icon is ignored, so entries such as {14, Icon::Star}
                // show no star.
                if (bubble > 0)
                    drawBubble(cr, bubble, w / 2, h / 2, w * 0.32);
                else
                    drawIcon(cr, icon, w / 2, h / 2, w * 0.6, colour);
            }};
}

// An emblem (a bubble of that code, else the icon) in a disc of the colour, with words.
struct PictureDef {
    // The two tables use this differently: the rewards give the full file name, while the tutorial
    // pictures give only the part between "guide_picture_" and ".png".
    const char* name;
    int bubble;
    // Matters only when bubble is 0; it still has to be filled in, because the entries are written
    // as plain brace lists in field order.
    Icon icon;
    // Sets three things at once: the disc and its rim, the icon where one is drawn, and, darkened,
    // the ink of the caption.
    Rgb colour;
    const char* caption;
};

// A tutorial picture: the prop-style emblem over a caption of up to two lines
// ("\n" breaks them), so the step reads without the record's own text. The new-prop
// popup's pictures take the same form in a smaller frame.
ImageDef guidePicture(const ImageDef& emblem, Rgb colour, const std::string& caption,
                      int width = 360, int height = 250, double size = 150) {
    // The result takes over the emblem's name, so the composed picture is stored under it and the
    // bare emblem never becomes a frame itself.
    const std::string& name = emblem.name;
    // The emblem is captured by value, painter included, because it is often a temporary that is
    // gone when the job runs.
    return {name, width, height, [emblem, caption, colour, size](cairo_t* cr, double w, double h) {
                cairo_save(cr);
                // The emblem's painter works in its own 110 x 110 space, so it is moved and scaled
                // instead of being given other sizes. With the default values it starts at x (360
                // - 150) / 2 = 105, 4 from the top, and grows by 150 / 110, about 1.36. The
                // restore below is needed so that the caption is not scaled too.
                cairo_translate(cr, (w - size) / 2, 4);
                cairo_scale(cr, size / emblem.width, size / emblem.height);
                emblem.paint(cr, emblem.width, emblem.height);
                cairo_restore(cr);
                // Only the first line break splits the caption. Without one, find returns npos,
                // substr(0, npos) yields the whole text, and second stays empty. A further break
                // would remain inside the second line.
                const size_t cut = caption.find('\n');
                const std::string first = caption.substr(0, cut);
                const std::string second = cut == std::string::npos ? "" : caption.substr(cut + 1);
                const Rgb ink = darken(colour, 0.45);
                // The positions count from the bottom. At a height of 250 two lines sit at y 188
                // and 228, and a single one at 210, between them. The emblem ends at 154, so a
                // larger size or a lower height eats into that gap.
                double y = second.empty() ? h - 40 : h - 62;
                for (const std::string& line : {first, second}) {
                    if (line.empty()) continue;
                    // The size is worked out for each line by itself, starting from 25 and a width
                    // of 96 percent of the picture, so a long first line does not shrink a short
                    // second one.
                    const double fontSize = fittingFontSize(cr, line, 25, w * 0.96);
                    centeredText(cr, line, w / 2, y, fontSize, ink, true, {1, 1, 1}, 3);
                    y += 40;
                }
            }};
}

// Numbers on a cream panel: dark digits with a light rim.
Widget inkLabel(const std::string& name, const std::string& text, double x, double y) {
    // Writes fntFile again over the label that bmLabel built. set returns a reference to that
    // temporary, which is fine here because the result is copied into the return value before the
    // temporary ends.
    return bmLabel(name, text, x, y).set("fntFile", kInkNumberFont);
}

// The root of each layout here, at the 480 x 800 design size. Direct children are placed in these
// units, so a popup at (240, 400) stands in the middle; the popup's own children are placed within
// the popup.
Widget fullPanel(const std::string& name) {
    return panel(name, 0, 0, 480, 800);
}

// Dims the screen below a popup; it reaches far beyond the design height, so that it
// covers a tall screen as well, wherever the popup's layout is placed on it.
Widget dimmer(const std::string& name) {
    // Three zeros stand for the red, green and blue parts; the opacity is a separate member.
    Json::Value black(Json::arrayValue);
    for (int i = 0; i < 3; ++i) black.append(0);
    // The panel runs from y -800 to 1600, one full design height beyond the screen at either end.
    // Its width stays at 480, so it adds no cover at the sides. The z of -10 keeps it behind the
    // popup, whose panel keeps the default order.
    return panel(name, 0, -800, 480, 2400)
        .set("backgroundColor", black)
        .set("backgroundOpacity", 140)
        .z(-10);
}

}  // namespace

// Only registers jobs; the drawing happens when the generator runs them. The order of the blocks
// therefore does not affect the output, but within a block a frame list must be complete before it
// is handed to gen.sheet, which takes it by value and would not see later additions.
void addScreens(Generator& gen) {
    gen.image("res/loading_bg.jpg", 480, 800, backdrop(4));
    // The loop variable serves as both the file number and the theme, so game_bg0 to game_bg2 are
    // meadow, shore and night. Theme 3 belongs to the combo background below, and a fourth game
    // background would need its own theme number.
    for (int t = 0; t < 3; ++t)
        gen.image("res/game_bg" + std::to_string(t) + ".jpg", 480, 800, backdrop(t));
    gen.image("res/bg_combo.jpg", 480, 800, backdrop(3));

    // Loading screen.
    std::vector<ImageDef> login{
        barImage("denglujiemianjindutiao.png", 300, 22, kOrange),
        // The bar and the pet running on it are drawn beneath the frame, so the frame is a
        // rim around an open tube: the tube is tall enough for the pet and its round ends
        // hold the pet's ears at either end of the run.
        {"denglujiemianjindutiaodikuang.png", 352, 48,
         [](cairo_t* cr, double w, double h) {
             // The outer shape is 350 x 46 with end radius 23 and the inner one 342 x 38 with
             // radius 19. Taking the rim off both the size and the radius keeps the band 4 wide
             // around the round ends too.
             const double rim = 4;
             roundedRect(cr, 1, 1, w - 2, h - 2, h / 2 - 1);
             roundedRect(cr, 1 + rim, 1 + rim, w - 2 - 2 * rim, h - 2 - 2 * rim, h / 2 - 1 - rim);
             // With this rule the area inside both outlines counts as outside, which leaves the
             // tube transparent. The default winding rule would fill it if both outlines run the
             // same way round, and the bar below would be hidden.
             cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
             fillWithOutline(cr, {0.45, 0.25, 0.1}, {1, 0.9, 0.6}, 1.5);
         }},
        iconImage("denglujiemianjindutiaochongwu.png", 36, Icon::CatFace, {1, 0.65, 0.3}),
        plateTextImage("dianjijixu.png", 250, 50, "Tap to play", {0.5, 0.2, 0.55}),
        {"login_penguin.png", 120, 120,
         [](cairo_t* cr, double w, double h) { drawAnimalFace(cr, 0, w / 2, h / 2, w); }},
        {"login_lion.png", 120, 120,
         [](cairo_t* cr, double w, double h) { drawAnimalFace(cr, 1, w / 2, h / 2, w); }},
        {"login_cat.png", 120, 120,
         [](cairo_t* cr, double w, double h) { drawAnimalFace(cr, 2, w / 2, h / 2, w); }},
        iconImage("login_little.png", 70, Icon::CatFace, {1, 0.62, 0.25}),
        {"login_touch.png", 8, 8, [](cairo_t*, double, double) {}},
        iconButtonImage("login_more.png", 56, kGreen, Icon::Plus),
        iconButtonImage("login_help.png", 56, kBlue, Icon::Star),
        iconButtonImage("login_about.png", 56, kOrange, Icon::Home),
        plateTextImage("login_more_caption.png", 130, 30, "More games", darken(kGreen, 0.35)),
        plateTextImage("login_help_caption.png", 130, 30, "Help", darken(kBlue, 0.35)),
        plateTextImage("login_about_caption.png", 130, 30, "About", darken(kOrange, 0.35)),
    };
    // The last argument also writes each frame as a loose file in res/. Several sheets in this
    // function share that folder, so a frame name must be unique across all of them and not just
    // within its own sheet; otherwise two jobs would write the same file.
    gen.sheet("denglujiemianUi/denglujiemianUi0.plist", login, "res/");
    // login_touch.png paints nothing, so Button_login can be stretched from 8 x 8 to the full 480
    // x 800, above the rest at z 50, without hiding any art. The captions sit 46 below the round
    // buttons: half a button (28) plus half a caption (15) leaves a gap of 3.
    gen.text(
        "denglujiemianUi/denglujiemianUi.ExportJson",
        layoutFile(
            {"denglujiemianUi/denglujiemianUi0.plist"},
            fullPanel("Panel_login")
                // The role animation shows the three friends at the centre; these stand-ins
                // stay hidden so that no animal is drawn twice.
                .add(image("Image_penguin", "login_penguin.png", 120, 380).hidden())
                .add(image("Image_lion", "login_lion.png", 240, 420).hidden())
                .add(image("Image_cat", "login_cat.png", 360, 380).hidden())
                .add(image("Image_little", "login_little.png", 240, 300))
                .add(button("Button_moreGame", "login_more.png", 80, 200))
                .add(button("Button_helpGame", "login_help.png", 240, 200))
                .add(button("Button_aboutGame", "login_about.png", 400, 200))
                .add(image("Image_moreGame_caption", "login_more_caption.png", 80, 154))
                .add(image("Image_helpGame_caption", "login_help_caption.png", 240, 154))
                .add(image("Image_aboutGame_caption", "login_about_caption.png", 400, 154))
                .add(button("Button_login", "login_touch.png", 240, 400).size(480, 800).z(50))));

    // Level map: 60 buttons on a winding path, ten dots between neighbours.
    std::vector<ImageDef> map{
        levelButton("danqianguanqia.png", kGreen, false),
        levelButton("danqianguanqia2.png", kBlue, false),
        levelButton("danqianguanqia3.png", kPurple, false),
        levelButton("map_level_locked.png", {0.55, 0.55, 0.6}, true),
        starsImage("star_progress_large_1.png", 1),
        starsImage("star_progress_large_2.png", 2),
        starsImage("star_progress_large_3.png", 3),
        arrowWithFace("arrow_monkey.png", 0),
        arrowWithFace("arrow_koala.png", 1),
        arrowWithFace("arrow_cat.png", 2),
        {"map_dot.png", 12, 12,
         [](cairo_t* cr, double w, double h) {
             // The radius stops 1 short of the edge, which leaves room for the outer half of the
             // 1.5 outline; a full radius would have it clipped flat on four sides.
             cairo_arc(cr, w / 2, h / 2, w / 2 - 1, 0, 2 * M_PI);
             fillWithOutline(cr, {1, 0.95, 0.7}, {0.6, 0.4, 0.1}, 1.5);
         }},
        propPicture("guide_six_bubble.png", 14, Icon::Star, kPurple),
        propPicture("guide_line.png", 0, Icon::Aim, kBlue),
        propPicture("guide_super_bubble.png", 12, Icon::Star, kGold),
        propPicture("guide_evil.png", 0, Icon::Mushroom, kRed),
        propPicture("guide_dead.png", 20, Icon::Skull, {0.4, 0.2, 0.45}),
        propPicture("guide_dark.png", 0, Icon::Leaf, {0.45, 0.35, 0.2}),
        raysImage("zhujiemianshanguangaga.png", 220, {1, 0.95, 0.5}),
        {"map_topbar.png", 480, 70,
         [](cairo_t* cr, double w, double h) {
             // The panel starts 10 left of the image and 20 above it and is 20 wider, so its top
             // and side edges fall outside and are cut off. Only the lower edge shows, 2 above the
             // foot of the image, and the bar seems to run on past the screen.
             glossyPanel(cr, -10, -20, w + 20, h + 18, 20, kBlue, 4);
         }},
        iconImage("map_power.png", 40, Icon::Power, kGold),
        iconImage("map_coin.png", 36, Icon::Coin, kGold),
        iconImage("map_star.png", 36, Icon::Star, kGold),
        iconButtonImage("map_plus.png", 32, kGreen, Icon::Plus),
        iconButtonImage("map_shop.png", 72, kOrange, Icon::Hat),
        iconButtonImage("map_settings.png", 60, kBlue, Icon::Gear),
        iconButtonImage("map_music.png", 44, kGreen, Icon::Music),
        iconButtonImage("map_sound.png", 44, kGreen, Icon::Sound),
        switchOffImage("map_music_off.png", 44, Icon::Music),
        switchOffImage("map_sound_off.png", 44, Icon::Sound),
    };
    // The loose copies go next to the sheet, in the folder that also takes the map_bg pictures, so
    // a frame must not reuse one of those names.
    gen.sheet("MainMapLayer/MainMapLayer0.plist", map, "MainMapLayer/");
    // Neighbouring levels stand 70 points apart in height, more than a button is
    // wide, and the path keeps clear of the side buttons of the top and bottom.
    const int bgParts = 4;
    // Four parts of 1120 give a scroll height of 4480. The last of the 60 levels stands at 140 +
    // 59 * 70 = 4270, which leaves 210 above it. More levels, or a wider step, need more height
    // here and in turn more parts or taller ones.
    const double bgHeight = 1120, innerHeight = bgParts * bgHeight;
    for (int part = 0; part < bgParts; ++part)
        gen.image("MainMapLayer/map_bg" + std::to_string(part) + ".jpg", 480, bgHeight,
                  [part, bgParts](cairo_t* cr, double w, double h) {
                      // One row per part, and the first colour of a row is the part's bottom. The
                      // table needs as many rows as bgParts, because part indexes it directly.
                      const Rgb tones[4][2] = {{{0.55, 0.85, 0.45}, {0.4, 0.7, 0.35}},
                                               {{0.45, 0.75, 0.9}, {0.35, 0.6, 0.85}},
                                               {{0.95, 0.8, 0.5}, {0.85, 0.6, 0.35}},
                                               {{0.45, 0.35, 0.7}, {0.3, 0.25, 0.55}}};
                      // Each part's top takes the colour of the next part's bottom,
                      // so that the parts meet without a seam.
                      const Rgb top = part + 1 < bgParts ? tones[part + 1][0] : tones[part][1];
                      // Part 0 runs from the first colour of row 1 at its top to that of row 0 at
                      // its bottom. The last part has no successor, so its top takes the second
                      // colour of its own row.
                      sky(cr, w, h, top, tones[part][0]);
                      // Scatters 14 trees by fixed arithmetic instead of a random source, so the
                      // result is repeatable. Adding a multiple of part shifts the pattern, and
                      // the four pictures do not look alike.
                      for (int i = 0; i < 14; ++i) {
                          // The centres fall in x 10..469 and y 20..1099. For part 0 the second
                          // tree gives 137 % 460 + 10 = 147 and 89 % 1080 + 20 = 109. Crowns near
                          // an edge are cut off there and do not continue on the next part.
                          const double x = (i * 137 + part * 61) % 460 + 10,
                                       y = (i * 89 + part * 37) % int(h - 40) + 20;
                          // The radius cycles through 22, 28 and 34, since the remainder is taken
                          // before the multiplication.
                          cairo_arc(cr, x, y, 22 + i % 3 * 6, 0, 2 * M_PI);
                          setColor(cr, darken(tones[part][0], 0.25), 0.8);
                          cairo_fill(cr);
                          // The trunk spans 18 to 32 below the centre and is painted after the
                          // crown. Under the smallest crown it sticks out by 10, while on the
                          // largest it lies wholly inside and shows only because of this order.
                          cairo_rectangle(cr, x - 3, y + 18, 6, 14);
                          setColor(cr, {0.45, 0.3, 0.15});
                          cairo_fill(cr);
                      }
                  });
    // The single source of the path: both the buttons and the dots between them use it, so they
    // stay aligned when the curve changes. x swings between 115 and 365 and repeats about every
    // 11.4 levels. Level 0 is at (240, 140), and level 1 at about (305, 210).
    auto levelPoint = [](int i) {  // 0-based level i, y up inside the scroll container
        return std::pair<double, double>(240 + 125 * std::sin(i * 0.55), 140 + i * 70.0);
    };
    Widget scroll("ScrollView", "ScrollView");
    scroll.at(0, 0)
        .size(480, 800)
        .set("innerWidth", 480)
        .set("innerHeight", innerHeight)
        .set("direction", "vertical")
        .touch();
    // Part 0 lies at the bottom, because y grows upwards here. The anchor at the lower left corner
    // makes part * 1120 the lower edge, so the parts stack without gap or overlap. They are named
    // by path because they are separate files and not frames of the sheet.
    for (int part = 0; part < bgParts; ++part)
        scroll.add(Widget("ImageView", "Image_map_bg" + std::to_string(part))
                       .set("image", "MainMapLayer/map_bg" + std::to_string(part) + ".jpg")
                       .anchor(0, 0)
                       .at(0, part * bgHeight)
                       .z(-10));
    // Joins each level with the one before it, 59 pairs in all, so the loop starts at 1. The pair
    // in the name is 1-based: i = 1 gives Image_button1_2_0 to Image_button1_2_9. The dots are
    // hidden in the layout as written.
    for (int i = 1; i < 60; ++i) {
        const auto [x0, y0] = levelPoint(i - 1);
        const auto [x1, y1] = levelPoint(i);
        for (int j = 0; j < 10; ++j) {
            // Dividing by 11 spaces ten dots evenly at 1/11 to 10/11 of the way. Neither 0 nor 1
            // occurs, so no dot lands on the centre of a button.
            const double t = (j + 1) / 11.0;
            char name[48];
            // The longest name, Image_button59_60_9, has 19 characters, well within the buffer;
            // snprintf would cut a longer one short instead of writing past the end.
            std::snprintf(name, sizeof name, "Image_button%d_%d_%d", i, i + 1, j);
            // The sine term lifts the row into a shallow arch, close to 8 in the middle and
            // falling off towards both buttons. The first dot between levels 1 and 2 comes to
            // about (245.9, 148.6): 146.4 on the straight line plus 2.3 of lift.
            scroll.add(image(name, "map_dot.png", x0 + (x1 - x0) * t,
                             y0 + (y1 - y0) * t + 8 * std::sin(t * M_PI))
                           .hidden());
        }
    }
    // The name counts from 1 but the tag from 100, so Button_level_1 has tag 100 and
    // Button_level_60 has tag 159. Each button is written with the locked picture and a hidden
    // star strip. z 5 puts the buttons above the dots, and the children at x 32 are centred on the
    // 64 wide art.
    for (int i = 0; i < 60; ++i) {
        const auto [x, y] = levelPoint(i);
        scroll.add(button("Button_level_" + std::to_string(i + 1), "map_level_locked.png", x, y)
                       .tag(100 + i)
                       .z(5)
                       .add(image("Image_star", "star_progress_large_1.png", 32, 13).hidden())
                       .add(bmLabel("BitmapLabel_level_number", std::to_string(i + 1), 32, 40)
                                .set("scaleX", 0.85)
                                .set("scaleY", 0.85)));
    }
    // The bar is 70 high and centred at 765, so it fills 730 to 800, the top of the design. Its
    // children are placed within the bar, not the screen. The text "0/180" matches 60 levels with
    // three stars each and has to follow if the number of levels changes.
    Widget topBar = image("Image_map_topbar", "map_topbar.png", 240, 765)
                        .add(image("Image_tilitubiao", "map_power.png", 30, 38))
                        .add(bmLabel("BitmapLabel_power", "20/20", 90, 40))
                        .add(button("Button_tilijiahao", "map_plus.png", 158, 40))
                        .add(bmLabel("BitmapLabel_recovery_time", "15:00", 90, 10)
                                 .set("scaleX", 0.7)
                                 .set("scaleY", 0.7))
                        .add(image("Image_jinbitubiao", "map_coin.png", 205, 38))
                        .add(bmLabel("BitmapLabel_gold", "0", 262, 40))
                        .add(image("Image_star_total", "map_star.png", 340, 38))
                        .add(bmLabel("BitmapLabel_starNum", "0/180", 410, 40));
    // The scroll view is added first, so the bar and the corner buttons, which stay outside it,
    // lie over the map and do not scroll. Both sound buttons carry their switched-off picture as
    // the image of the disabled state.
    gen.text("MainMapLayer/MainMapLayer.ExportJson",
             layoutFile({"MainMapLayer/MainMapLayer0.plist"},
                        fullPanel("Panel_map")
                            .add(scroll)
                            .add(topBar)
                            .add(button("Button_shangdiananniu", "map_shop.png", 44, 48))
                            .add(button("Button_custom", "map_settings.png", 442, 42))
                            .add(button("bgSoundBtn", "map_music.png", 450, 104)
                                     .frame("disabled", "map_music_off.png"))
                            .add(button("effectSoundBtn", "map_sound.png", 450, 156)
                                     .frame("disabled", "map_sound_off.png"))));
    // The backdrop under the map: the meadow the map's path starts on, so that a screen
    // taller than the map shows no seam.
    gen.text("startLayer/startLayer.json",
             layoutFile({}, fullPanel("Panel_start")
                                .set("backgroundImage", "MainMapLayer/map_bg0.jpg")
                                .set("imageSource", "file")));

    // Power popup.
    std::vector<ImageDef> power{
        panelImage("tili_panel.png", 380, 300, kPanel),
        textImage("tili_title.png", 240, 50, "More energy", {1, 0.85, 0.3}),
        textImage("tili_hint.png", 300, 40, "Watch an ad for energy", {0.45, 0.43, 0.34}),
        iconButtonImage("popup_close.png", 56, kRed, Icon::Close),
        buttonImage("tili_watch.png", 200, 64, kGreen, "Watch", int(Icon::Tv)),
        iconImage("tili_power_big.png", 90, Icon::Power, kGold),
        textLinesImage("tili_rules.png", 250, 84,
                       {"A level costs 3 energy.", "1 more comes back", "every 15 minutes."}, kInk),
    };
    // popup_close.png lives in this sheet only, and the continue offer and the settings layouts
    // list this sheet for it. Renaming or moving that frame affects them as well.
    gen.sheet("tiliUi/tiliUi0.plist", power, "res/");
    // The children are placed in the 380 x 300 space of the panel picture. The close button at
    // (360, 285) is 56 wide, so it sticks out 8 past the right edge and 13 past the top, as a
    // badge on the corner.
    gen.text(
        "tiliUi/tiliUi.ExportJson",
        layoutFile({"tiliUi/tiliUi0.plist"},
                   fullPanel("Panel_tili")
                       .touch()
                       .add(dimmer("Panel_tili_dim"))
                       .add(image("Image_tili_bg", "tili_panel.png", 240, 400)
                                .add(image("Image_tili_title", "tili_title.png", 190, 265))
                                .add(image("Image_tili_power", "tili_power_big.png", 60, 175))
                                .add(image("Image_tili_rules", "tili_rules.png", 230, 178))
                                .add(image("Image_11", "tili_hint.png", 190, 105))
                                .add(button("Button_huiFu", "tili_watch.png", 190, 45))
                                .add(button("Button_tili_close", "popup_close.png", 360, 285)))));

    // Level end: win view.
    std::vector<ImageDef> win{
        // The panel widget keeps its size for the layout's positions; its art is drawn by
        // a taller backdrop below it, which also holds the row of buttons at its foot.
        {"win_panel.png", 420, 470, [](cairo_t*, double, double) {}},
        panelImage("win_panel_back.png", 420, 570, kPanel),
        bannerImage("win_title.png", 380, 100, "LEVEL CLEAR!", kGreen),
        raysImage("Image_rays.png", 520, {1, 0.95, 0.55}),
        iconImage("win_star_big.png", 100, Icon::Star, kGold),
        iconImage("win_star_empty.png", 100, Icon::StarOutline, kGold),
        glowImage("xiexingxing.png", 110, kGold),
        glowImage("zhongjianxingxing.png", 130, kGold),
        glowImage("xiexingxinger.png", 110, kGold),
        iconButtonImage("win_next.png", 84, kGreen, Icon::Play),
        iconButtonImage("win_home.png", 64, kBlue, Icon::Home),
        iconButtonImage("win_shop.png", 64, kOrange, Icon::Hat),
        buttonImage("win_getgold.png", 150, 56, kGold, "+Gold", int(Icon::Tv)),
        iconImage("win_power.png", 44, Icon::Power, kGold),
        textImage("win_score_caption.png", 120, 32, "Score", kInk),
        textImage("win_best_caption.png", 120, 32, "Best", kInk),
        iconImage("win_coin.png", 36, Icon::Coin, kGold),
    };
    gen.sheet("shengliUi/shengliUi0.plist", win, "res/");
    // The backdrop is 570 high and centred at y 185, so it reaches from -100 to 470: level with
    // the panel's top and 100 below its foot, where the gold button at -45 sits. Its z of -1001
    // keeps it behind the rays at -100. The panel's centre is (210, 235), which puts the bonus
    // power at (191, 94).
    Widget winPanel =
        image("Image_dikuang", "win_panel.png", 240, 400)
            .add(image("Image_win_panel_back", "win_panel_back.png", 210, 185).z(-1001))
            .add(image("Image_shenglijiemianguangyuan", "Image_rays.png", 210, 420).z(-100))
            .add(image("Image_win_title", "win_title.png", 210, 450))
            .add(image("star_big_0", "win_star_big.png", 100, 350).set("rotation", -15))
            .add(image("star_big_1", "win_star_big.png", 210, 370))
            .add(image("star_big_2", "win_star_big.png", 320, 350).set("rotation", 15))
            .add(image("Image_score_caption", "win_score_caption.png", 100, 265))
            .add(inkLabel("BitmapLabel_win_get_score", "0", 250, 265))
            .add(inkLabel("BitmapLabel_socreAdd_percentage", "(+0%)", 360, 265)
                     .set("scaleX", 0.7)
                     .set("scaleY", 0.7))
            .add(image("Image_best_caption", "win_best_caption.png", 100, 220))
            .add(inkLabel("BitmapLabel_win_best_score", "0", 250, 220))
            .add(image("Image_win_coin", "win_coin.png", 100, 175))
            .add(inkLabel("BitmapLabel_win_get_gold", "0", 250, 175))
            .add(inkLabel("BitmapLabel_goldAdd_percentage", "(+0%)", 360, 175)
                     .set("scaleX", 0.7)
                     .set("scaleY", 0.7))
            // The bonus power flies from the middle star to 19 left of and 141
            // below the panel's centre: the power image sits there.
            .add(image("Image_add_power", "win_power.png", 191, 94).hidden())
            .add(inkLabel("BitmapLabel_addPower_num", "0", 241, 94).hidden())
            .add(button("Button_win_back", "win_home.png", 70, 30))
            .add(button("Button_xiayiguantubiaoanniu", "win_next.png", 210, 30))
            .add(button("Button_shangdiantubiao", "win_shop.png", 350, 30))
            .add(button("Button_getGold", "win_getgold.png", 210, -45));
    gen.text("shengliUi/shengliUi.ExportJson",
             layoutFile({"shengliUi/shengliUi0.plist"}, fullPanel("Panel_win").add(winPanel)));

    // Level end: lose view.
    std::vector<ImageDef> lose{
        panelImage("lose_panel.png", 420, 440, {0.8, 0.82, 0.95}),
        bannerImage("lose_title.png", 380, 100, "LEVEL FAILED", kRed),
        glowImage("lose_light.png", 200, {0.7, 0.8, 1.0}),
        iconButtonImage("lose_home.png", 64, kBlue, Icon::Home),
        iconButtonImage("lose_restart.png", 84, kGreen, Icon::Restart),
        iconButtonImage("lose_shop.png", 64, kOrange, Icon::Hat),
        buttonImage("lose_getgold.png", 150, 56, kGold, "+Gold", int(Icon::Tv)),
        buttonImage("lose_upgrade.png", 220, 56, kPurple, "Dress the cat!"),
        textImage("lose_level_caption.png", 120, 36, "Level", {1, 1, 1}),
    };
    gen.sheet("shibaituijianUi/shibaituijianUi0.plist", lose, "res/");
    // The middle column has no spare room. The gold button spans -38 to 18, the restart button 18
    // to 102 and the upgrade button 102 to 158, so they just touch, and moving or enlarging one
    // makes it overlap its neighbour. The gold button hangs over the panel's lower edge.
    gen.text(
        "shibaituijianUi/shibaituijianUi_lose.ExportJson",
        layoutFile(
            {"shibaituijianUi/shibaituijianUi0.plist"},
            fullPanel("Panel_lose")
                .add(image("Image_lose_panel", "lose_panel.png", 240, 400)
                         .add(image("Image_lose_title", "lose_title.png", 210, 430))
                         .add(image("Image_lose_level_caption", "lose_level_caption.png", 160, 365))
                         .add(atlasLabel("AtlasLabel_lose_level", "1", 260, 365)
                                  .set("scaleX", 1.5)
                                  .set("scaleY", 1.5))
                         // The crying penguin plays 100 below the light's centre.
                         .add(image("Image_lose_light", "lose_light.png", 210, 310))
                         .add(button("Button_upgrade", "lose_upgrade.png", 210, 130))
                         .add(button("Button__lose_back", "lose_home.png", 70, 60))
                         .add(button("Button_lose_restar", "lose_restart.png", 210, 60))
                         .add(button("Button_shangdiananniu", "lose_shop.png", 350, 60))
                         .add(button("Button_getGold", "lose_getgold.png", 210, -10)))));

    // Continue offers (out of moves, death bubble hit).
    std::vector<ImageDef> dead{
        panelImage("dead_panel.png", 420, 420, {0.95, 0.8, 0.85}),
        {"jiashipaopaotubiao.png", 110, 110,
         [](cairo_t* cr, double w, double h) {
             // The bubble is set down and to the left to free the upper right corner for the plus,
             // which is drawn second so that it lies on top where they meet.
             drawBubble(cr, 5, w * 0.45, h * 0.55, w * 0.35);
             drawIcon(cr, Icon::Plus, w * 0.78, h * 0.25, w * 0.4, {0.3, 0.85, 0.3});
         }},
        {"siwangpaopaopaopao.png", 110, 110,
         [](cairo_t* cr, double w, double h) { drawBubble(cr, 20, w / 2, h / 2, w * 0.42); }},
        textImage("yongyougengduopaopao.png", 360, 44, "Get 8 more moves?", {0.35, 0.2, 0.3}),
        textImage("buxiaoxinbeisiwangpaopaojizhongleziti.png", 360, 44, "Oops, a death bubble!",
                  {0.35, 0.2, 0.3}),
        bannerImage("shibaituijianjixuziti.png", 360, 90, "OUT OF MOVES", kOrange),
        bannerImage("siwangpaopaofuhuoziti.png", 360, 90, "REVIVE?", kPurple),
        buttonImage("dead_revive.png", 200, 64, kGreen, "      "),
        iconImage("dead_coin.png", 34, Icon::Coin, kGold),
    };
    // Holds the title, icon and text for both offers, but the layout names only the out-of-moves
    // set. The death bubble's frames have the same sizes as their counterparts and so fit the same
    // places.
    gen.sheet("hitDeadBubbleUI/beisiwangpaopaojizhongleUi0.plist", dead, "res/");
    // The revive button's caption is only spaces, because the coin and the price are laid over it
    // as its children, at x 50 and 120 of its 200 width. Both sheets are listed since the close
    // button comes from the energy popup.
    gen.text(
        "hitDeadBubbleUI/hitDeadBubbleUI.ExportJson",
        layoutFile(
            {"hitDeadBubbleUI/beisiwangpaopaojizhongleUi0.plist", "tiliUi/tiliUi0.plist"},
            fullPanel("Panel_dead")
                .add(image("Image_dead_panel", "dead_panel.png", 240, 400)
                         .add(image("Image_dead_title", "shibaituijianjixuziti.png", 210, 410))
                         .add(image("Image_dead_icon", "jiashipaopaotubiao.png", 110, 300))
                         .add(atlasLabel("AtlasLabel_dead_counter", "10", 300, 300)
                                  .set("scaleX", 2.5)
                                  .set("scaleY", 2.5))
                         .add(image("Image_dead_info", "yongyougengduopaopao.png", 210, 215))
                         .add(panel("Panel_animation_place", 110, 60, 200, 120)
                                  .set("backgroundOpacity", 0))
                         .add(button("Button_dead_revive", "dead_revive.png", 210, 40)
                                  .add(image("Image_dead_coin", "dead_coin.png", 50, 32))
                                  .add(bmLabel("BitmapLabel_dead_revive_cost", "800", 120, 32)))
                         .add(button("Button_close", "popup_close.png", 400, 400)))));

    // Pause and settings.
    std::vector<ImageDef> pause{
        panelImage("pause_panel.png", 360, 420, kPanel),
        bannerImage("pause_title.png", 320, 90, "PAUSED", kBlue),
        buttonImage("pause_resume.png", 220, 64, kGreen, "Resume", int(Icon::Play)),
        buttonImage("pause_restart.png", 220, 64, kOrange, "Restart", int(Icon::Restart)),
        buttonImage("pause_exit.png", 220, 64, kRed, "Map", int(Icon::Home)),
        iconButtonImage("pause_music.png", 64, kBlue, Icon::Music),
        iconButtonImage("pause_sound.png", 64, kBlue, Icon::Sound),
        switchOffImage("pause_music_off.png", 64, Icon::Music),
        switchOffImage("pause_sound_off.png", 64, Icon::Sound),
    };
    gen.sheet("zantingUi/zantingUi0.plist", pause, "res/");
    // The three wide buttons are 64 high and stand 75 apart, which leaves 11 between them. The
    // title is centred 20 below the panel's top and is 90 high, so it overlaps the edge by 25.
    gen.text("zantingUi/zantingUi.ExportJson",
             layoutFile({"zantingUi/zantingUi0.plist"},
                        fullPanel("Panel_pause")
                            .add(image("Image_pause_panel", "pause_panel.png", 240, 400)
                                     .add(image("Image_pause_title", "pause_title.png", 180, 400))
                                     .add(button("Button_music", "pause_music.png", 120, 320)
                                              .frame("disabled", "pause_music_off.png"))
                                     .add(button("Button_sound", "pause_sound.png", 240, 320)
                                              .frame("disabled", "pause_sound_off.png"))
                                     .add(button("Button_resume", "pause_resume.png", 180, 220))
                                     .add(button("Button_restar", "pause_restart.png", 180, 145))
                                     .add(button("Button_exit", "pause_exit.png", 180, 70)))));
    std::vector<ImageDef> settings{
        panelImage("settings_panel.png", 360, 300, kPanel),
        bannerImage("settings_title.png", 260, 84, "SETTINGS", kBlue),
        iconButtonImage("settings_music.png", 80, kGreen, Icon::Music),
        iconButtonImage("settings_sound.png", 80, kGreen, Icon::Sound),
        switchOffImage("settings_music_off.png", 80, Icon::Music),
        switchOffImage("settings_sound_off.png", 80, Icon::Sound),
    };
    gen.sheet("shezhijiemianUi/shezhijiemianUi0.plist", settings, "res/");
    // The title is centred at 160 and not at the panel's middle of 180. It is 260 wide and so ends
    // at 290, clear of the close button that begins at 306; centred at 180 it would run under it.
    gen.text(
        "shezhijiemianUi/shezhijiemianUi.ExportJson",
        layoutFile(
            {"shezhijiemianUi/shezhijiemianUi0.plist", "tiliUi/tiliUi0.plist"},
            fullPanel("Panel_settings")
                .add(image("Image_settings_panel", "settings_panel.png", 240, 400)
                         .add(image("Image_settings_title", "settings_title.png", 160, 290))
                         .add(button("Button_setting_music_close", "settings_music.png", 110, 150)
                                  .frame("disabled", "settings_music_off.png"))
                         .add(button("Button_setting_sound_close", "settings_sound.png", 250, 150)
                                  .frame("disabled", "settings_sound_off.png"))
                         .add(button("Button_Setting_close", "popup_close.png", 334, 288)))));

    // New prop popup: the pictures of every reward kind.
    std::vector<ImageDef> gift{
        panelImage("gift_panel.png", 380, 380, kPanel),
        raysImage("gift_shine.png", 300, {1, 0.95, 0.5}),
        bannerImage("gift_title.png", 340, 90, "NEW!", kOrange),
        buttonImage("gift_ok.png", 180, 64, kGreen, "OK"),
    };
    // The reward's picture carries the record's words: what was won, and how many.
    const PictureDef rewards[] = {
        {"xindaojujiesuocaiqiu.png", 14, Icon::Star, kPurple, "The six-colour bubble!\n2 for free"},
        {"xindaojumiaozhunxian.png", 0, Icon::Aim, kBlue, "The aim line!\n2 for free"},
        {"xindaojuguanchuanpaopao.png", 12, Icon::Star, kGold, "The super bubble!\n2 for free"},
        {"songtaozhuanga.png", 0, Icon::Hat, kRed, "A new suit\nfor your penguin!"},
        {"huodexindaojuxieefanhudun.png", 0, Icon::Shield, kRed, "The poison shield!\n2 for free"},
        {"huodexindaojusiwangfanhudun.png",
         0,
         Icon::Shield,
         {0.4, 0.2, 0.45},
         "The skull shield!\n2 for free"},
        {"huodexindaojuheianfanfanhudun.png",
         0,
         Icon::Shield,
         {0.2, 0.2, 0.3},
         "The dark shield!\n2 for free"},
    };
    // Each reward becomes a frame of the same 340 x 230 size, so one can replace another in the
    // popup without moving anything. These have to be appended before the sheet is registered
    // below.
    for (const auto& r : rewards)
        gift.push_back(guidePicture(propPicture(r.name, r.bubble, r.icon, r.colour), r.colour,
                                    r.caption, 340, 230, 130));
    gen.sheet("xinpaopaokailaileUi/xinpaopaokailaileUi0.plist", gift, "xinpaopaokailaileUi/");
    // The shine is centred on the emblem, not on the picture. The picture is centred at 210 and
    // 230 high, so its top is at 325; the emblem's centre lies 4 + 130 / 2 = 69 below that, at
    // 256. A change of the emblem's size or the picture's height has to be carried over to this
    // number.
    gen.text(
        "xinpaopaokailaileUi/xinpaopaokailaileUi.ExportJson",
        layoutFile(
            {"xinpaopaokailaileUi/xinpaopaokailaileUi0.plist"},
            fullPanel("Panel_gift")
                .add(dimmer("Panel_gift_dim"))
                .add(image("Image_xindaojujiesuodikuang", "gift_panel.png", 240, 400)
                         // Behind the emblem at the top of the reward's picture.
                         .add(image("Image_xindaojujiesuoleshanguang", "gift_shine.png", 190, 256)
                                  .z(-1))
                         .add(image("Image_gift_title", "gift_title.png", 190, 370))
                         .add(image("Image_prop", "xindaojujiesuocaiqiu.png", 190, 210))
                         .add(button("Button_UnlockProp", "gift_ok.png", 190, 50)))));

    // Tutorial popups: panels, prompts and the pictures the tutorial records name.
    std::vector<ImageDef> guide{
        panelImage("guide_big_panel.png", 420, 380, {0.95, 0.95, 0.85}),
        panelImage("guide_small_panel.png", 440, 130, {0.95, 0.95, 0.85}),
        textImage("xinshouyindaoquedingziti.png", 260, 40, "Tap to continue", {0.95, 0.5, 0.1}),
        textImage("xinshouyindaoquedingzitiwww.png", 260, 40, "Now you try!", {0.2, 0.6, 0.9}),
        {"guide_art_match3.png", 300, 200,
         [](cairo_t* cr, double w, double h) {
             // Three bubbles of one colour touch almost edge to edge, at x 75, 123 and 171 with
             // radius 22 and a step of 48. The fourth, lower right, is the shot, and the arrow
             // above it points towards the row.
             for (int i = 0; i < 3; ++i) drawBubble(cr, 2, w * 0.25 + i * 48, h * 0.5, 22);
             drawBubble(cr, 2, w * 0.8, h * 0.8, 22);
             drawIcon(cr, Icon::ArrowLeft, w * 0.8, h * 0.45, 50, {1, 0.8, 0.2});
         }},
        textImage("guide_title_default.png", 400, 60, "Free the little cats!", {0.3, 0.5, 0.9}),
    };
    // Titles and pictures that the tutorial records name.
    const char* titles[][2] = {{"add_energy", "Energy bubbles fill your skills"},
                               {"add_moves", "Burst +2 bubbles for moves"},
                               {"animal_power", "Power full: tap your friend!"},
                               {"blank", "Grey bubbles are harmless"},
                               {"bomb_column", "Bombs blast, columns clear up"},
                               {"cat", "Free every little cat!"},
                               {"cat_bonus", "Each cat you save: 500 points!"},
                               {"changer", "Changers take the burst colour"},
                               {"combo", "Keep bursting for combos!"},
                               {"lock", "Burst the lock to free the chain"},
                               {"lock_diagonal", "Chains run every way"},
                               {"map", "Tap the glowing level"},
                               {"prop_line", "Tap your free aim line!"},
                               {"prop_six", "Tap your free six-colour bubble!"},
                               {"prop_special", "Tap the shield to stop bad bubbles"},
                               {"prop_super", "Tap your free super bubble!"},
                               {"random", "This one changes every turn"},
                               {"skill", "Tap the red lantern"},
                               {"skill_bomb", "The bomb clears around it"},
                               {"skill_full", "The blue lantern is full: tap it!"},
                               {"skill_row", "Lightning clears a row"},
                               {"stars", "More stars earn more gold!"},
                               {"start", "Ready? Start the level!"},
                               {"stone", "Stones never match"},
                               {"try_suit", "Tap the new suit to try it on"},
                               {"swap", "Tap to swap bubbles"},
                               {"thorn", "Thorns burst what touches them"},
                               {"water", "Shots pass through water"},
                               {"whirlwind", "The whirlwind shoots three"}};
    // The key becomes part of the frame name, so "cat" gives guide_title_cat.png. The key
    // "default" is taken by the frame already in the list, and using it here would give two frames
    // the same name. The width of 420 leaves 10 at each side of the 440 wide small panel.
    for (const auto& t : titles)
        guide.push_back(textImage(std::string("guide_title_") + t[0] + ".png", 420, 70, t[1],
                                  {0.3, 0.5, 0.9}, 30));
    const PictureDef pictures[] = {
        {"aim", 0, Icon::Aim, kBlue, "Drag to aim, lift to shoot.\nMatch 3 of one colour!"},
        {"cat", 0, Icon::CatFace, kOrange, "The cat has joined you!\nPick her before a level."},
        {"dark",
         0,
         Icon::Leaf,
         {0.45, 0.35, 0.2},
         "Dark bubbles empty your skills.\nThe shield stops them."},
        {"gift_suit", 0, Icon::Hat, kRed, "A present for you:\na new suit for your penguin!"},
        {"line", 0, Icon::Aim, kBlue, "The aim line shows\nwhere your shot bounces."},
        {"lion", 0, Icon::Star, kGold, "The lion has joined you!\nPick him before a level."},
        {"new_dark_shield", 0, Icon::Shield, {0.2, 0.2, 0.3}, "New prop:\nthe dark shield!"},
        {"new_line", 0, Icon::Aim, kBlue, "New prop:\nthe aim line!"},
        {"new_poison_shield", 0, Icon::Shield, kRed, "New prop:\nthe poison shield!"},
        {"new_six", 14, Icon::Star, kPurple, "New prop:\nthe six-colour bubble!"},
        {"new_skull_shield", 0, Icon::Shield, {0.4, 0.2, 0.45}, "New prop:\nthe skull shield!"},
        {"new_super", 12, Icon::Star, kGold, "New prop:\nthe super bubble!"},
        {"no_power", 0, Icon::Power, kGold, "Out of energy! You get one back\nevery 15 minutes."},
        {"poison", 0, Icon::Mushroom, kRed,
         "Purple bubbles take shots away.\nThe shield stops them."},
        {"six", 14, Icon::Star, kPurple, "The six-colour bubble\nmatches every colour."},
        {"skull",
         20,
         Icon::Skull,
         {0.4, 0.2, 0.45},
         "A skull bubble loses the level.\nThe shield stops it."},
        {"suit_bonus", 0, Icon::Hat, kPurple, "Suits give you more\npoints and gold!"},
        {"super", 12, Icon::Star, kGold, "The super bubble flies\nthrough and bursts it all."}};
    // Turns each table row into a frame in two steps, first the emblem and then the captioned
    // picture around it. The emblem is kept in a variable so that its painter can still be
    // exchanged in between.
    for (const auto& pic : pictures) {
        ImageDef emblem = propPicture(std::string("guide_picture_") + pic.name + ".png", pic.bubble,
                                      pic.icon, pic.colour);
        // The lion has no icon of its own, so its row says Star and the painter is replaced here
        // by the animal face with index 1. This must come before guidePicture, which copies the
        // emblem. The row's gold still colours the caption. The std::string makes the test compare
        // the text and not two pointers.
        if (std::string(pic.name) == "lion")
            emblem.paint = [](cairo_t* cr, double w, double h) {
                cairo_arc(cr, w / 2, h / 2, w / 2 - 3, 0, 2 * M_PI);
                fillWithOutline(cr, {1, 0.95, 0.8}, {0.6, 0.4, 0.1}, 4);
                drawAnimalFace(cr, 1, w / 2, h / 2, w * 0.8);
            };
        guide.push_back(guidePicture(emblem, pic.colour, pic.caption));
    }
    // Serves both tutorial layouts below, so it is registered once, after the titles and pictures
    // have joined the list.
    gen.sheet("xinshouyindaoUi/xinshouyindaoUi0.plist", guide, "xinshouyindaoUi/");
    // The panel is 420 x 380, so a 360 x 250 tutorial picture centred at (210, 210) in place of
    // the 300 x 200 art still keeps 30 free at each side and 45 above.
    gen.text(
        "xinshouyindaoUi/xinshouyindaoUi_Image.ExportJson",
        layoutFile(
            {"xinshouyindaoUi/xinshouyindaoUi0.plist"},
            fullPanel("Panel_guide_image")
                .add(image("Image_xinshouyindaodakuang", "guide_big_panel.png", 240, 420)
                         .add(image("Image_TutorialMatch3", "guide_art_match3.png", 210, 210)))));
    // A separate layout with the small panel higher up, centred at y 600, so a title can be shown
    // without the large picture panel. The label sits at (220, 65), the exact middle of the 440 x
    // 130 panel, where both the 60 and the 70 high titles fit.
    gen.text(
        "xinshouyindaoUi/xinshouyindaoUi_title.ExportJson",
        layoutFile(
            {"xinshouyindaoUi/xinshouyindaoUi0.plist"},
            fullPanel("Panel_guide_title")
                .add(image("Image_xinshouyindaoxiaokuang", "guide_small_panel.png", 240, 600)
                         .add(image("Image_guide_title", "guide_title_default.png", 220, 65)))));
}

}  // namespace assetgen
