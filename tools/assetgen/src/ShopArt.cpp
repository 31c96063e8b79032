// The shop: the animal pages, suit previews, prices, bonuses and the pre-level start.
#include "Content.h"
#include "Layout.h"
#include "Palette.h"
#include "UiKit.h"

#include <cmath>

namespace assetgen {

// Declared by hand, so the signature has to stay the same as the definition or the link fails. It
// stands outside the unnamed namespace below, since a declaration in there would name a different
// function, local to this file.
void drawAnimalFace(cairo_t* cr, int animal, double cx, double cy, double s);

namespace {

// The gold is shared by the price tag, the score star and both coin icons, so one change here
// recolours all four.
const Rgb kPanel{0.98, 0.86, 0.6}, kGreen{0.3, 0.75, 0.3}, kOrange{0.98, 0.6, 0.15},
    kGold{1, 0.8, 0.2};

// A suit card: the animal's face wearing the suit's hat, framed in the suit's colour.
ImageDef suitCard(const std::string& name, int animal, int suit) {
    // The lambda outlives this call inside the returned ImageDef, so it holds animal and suit by
    // value. A reference to either would dangle by the time the card is drawn.
    return {name, 110, 110, [animal, suit](cairo_t* cr, double w, double h) {
                // Suit 1 gets red, and any other number falls through to purple. The hat and the
                // label further down split on the same test.
                const Rgb frame = suit == 1 ? Rgb{0.9, 0.15, 0.2} : Rgb{0.5, 0.2, 0.75};
                roundedRect(cr, 3, 3, w - 6, h - 6, 14);
                fillWithOutline(cr, lighten(frame, 0.75), frame, 4);
                // The face sits below the middle to leave room for a hat: on a 110 pixel card its
                // centre is at y 63.8 and its size is 82.5. It is painted before the hat so that
                // the hat overlaps it.
                drawAnimalFace(cr, animal, w / 2, h * 0.58, w * 0.75);
                if (suit == 1) {
                    // Cairo angles run clockwise because y grows downwards, so the sweep from pi
                    // to 2 pi is the upper half circle. Closing the path draws the flat brim at y
                    // 39.6.
                    cairo_arc(cr, w / 2, h * 0.36, w * 0.22, M_PI, 2 * M_PI);
                    cairo_close_path(cr);
                    fillWithOutline(cr, frame, darken(frame, 0.5), 2);
                } else {
                    // A crown with three points. The middle one reaches y 11 on a 110 pixel card
                    // and the outer two y 17.6, with the dips between them at y 28.6.
                    cairo_move_to(cr, w * 0.32, h * 0.36);
                    cairo_line_to(cr, w * 0.32, h * 0.16);
                    cairo_line_to(cr, w * 0.41, h * 0.26);
                    cairo_line_to(cr, w * 0.5, h * 0.1);
                    cairo_line_to(cr, w * 0.59, h * 0.26);
                    cairo_line_to(cr, w * 0.68, h * 0.16);
                    cairo_line_to(cr, w * 0.68, h * 0.36);
                    cairo_close_path(cr);
                    fillWithOutline(cr, {1, 0.82, 0.15}, {0.55, 0.35, 0}, 2);
                }
                centeredText(cr, suit == 1 ? "Suit 1" : "Suit 2", w / 2, h - 14, 14, {1, 1, 1},
                             true, frame, 3);
            }};
}

}  // namespace

// Works in two steps tied together by image names. The first collects the pictures and hands them
// to the sheet, the second builds the widget tree that shows them. A picture renamed in the list
// has to be renamed in the tree as well, because nothing here checks that the two agree.
void addShop(Generator& gen) {
    // Indexed by animal number in the loop that adds the suit cards, so the order must match the
    // numbers drawAnimalFace takes, and there must be an entry for each pass of that loop.
    const char* intro[3] = {"Penguin: red and green skills", "Lion: yellow and blue skills",
                            "Cat: every skill"};
    std::vector<ImageDef> shop{
        panelImage("shop_panel.png", 460, 620, kPanel),
        raysImage("shop_shine.png", 320, {1, 0.95, 0.6}),
        iconButtonImage("shop_left.png", 56, kOrange, Icon::ArrowLeft),
        iconButtonImage("shop_right.png", 56, kOrange, Icon::ArrowRight),
        iconButtonImage("shop_close.png", 56, {0.9, 0.3, 0.25}, Icon::Close),
        tagImage("shop_attribute_bg.png", 140, 70, {0.3, 0.45, 0.8}),
        textImage("shop_hint.png", 300, 40, "Tap a suit to try it on", {0.5, 0.35, 0.2}),
        iconImage("shop_used.png", 36, Icon::Star, {0.3, 0.85, 0.3}),
        tagImage("shop_gold_bg.png", 110, 34, kGold),
        {"shop_line.png", 400, 6,
         [](cairo_t* cr, double w, double h) {
             cairo_rectangle(cr, 0, 0, w, h);
             setColor(cr, {0.75, 0.55, 0.3});
             cairo_fill(cr);
         }},
        buttonImage("shop_tab_suit.png", 150, 50, {0.45, 0.6, 0.95}, "Suits"),
        bannerImage("shop_level_title.png", 300, 90, "LEVEL", {0.3, 0.6, 0.95}),
        tagImage("shop_level_bg.png", 90, 44, {0.2, 0.35, 0.7}),
        {"shop_bottom_animal.png", 240, 40,
         [](cairo_t* cr, double w, double h) {
             // Cairo has no ellipse call, so a unit circle is drawn under a stretched scale. For
             // 240 by 40 the half axes become 118 and 18, which keeps 2 pixels clear at the edges.
             // The path keeps its shape after the restore.
             cairo_save(cr);
             cairo_translate(cr, w / 2, h / 2);
             cairo_scale(cr, w / 2 - 2, h / 2 - 2);
             cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
             cairo_restore(cr);
             cairo_set_source_rgba(cr, 0.2, 0.35, 0.15, 0.5);
             cairo_fill(cr);
         }},
        buttonImage("shop_start.png", 220, 70, kGreen, "Start", int(Icon::Play)),
        panelImage("shop_inner_panel.png", 420, 260, {0.95, 0.95, 0.88}),
        bannerImage("shop_new_suit_ribbon.png", 240, 64, "NEW SUITS", {0.9, 0.3, 0.5}),
        {"shop_vine.png", 440, 40,
         [](cairo_t* cr, double w, double h) {
             cairo_move_to(cr, 0, h / 2);
             // One wave takes 20 * 2 pi, about 126 pixels, so the 440 pixel vine shows roughly
             // three and a half waves, 6 pixels up and down. Steps of 10 pixels are short enough
             // to look curved.
             for (int x = 0; x <= w; x += 10) cairo_line_to(cr, x, h / 2 + 6 * std::sin(x / 20.0));
             setColor(cr, {0.3, 0.6, 0.2});
             cairo_set_line_width(cr, 5);
             cairo_stroke(cr);
             // Leaves stand at x 20, 70 and so on up to 420, at a fixed height instead of
             // following the wave. They come after the stroke so that they lie on top of the stem.
             for (int x = 20; x < w; x += 50) {
                 drawIcon(cr, Icon::Leaf, x, h / 2 - 6, 18, {0.35, 0.75, 0.3});
             }
         }},
        panelImage("shop_second_panel.png", 420, 110, {0.85, 0.7, 0.45}),
        iconImage("shop_hat.png", 70, Icon::Hat, {0.3, 0.3, 0.35}),
        {"shop_flowers.png", 200, 60,
         [](cairo_t* cr, double w, double h) {
             for (int i = 0; i < 5; ++i) {
                 starPath(cr, 20 + i * 40, h / 2, 16, 8, 5);
                 // The step of two through seven colours keeps neighbours different: the five
                 // flowers get colours 1, 3, 5, 7 and then 2 after wrapping round.
                 fillWithOutline(cr, bubbleColour(1 + (i * 2) % 7), {0.3, 0.2, 0.1}, 1.5);
             }
         }},
        iconImage("shop_score_icon.png", 34, Icon::Star, kGold),
        iconImage("shop_gold_icon.png", 34, Icon::Coin, kGold),
        iconImage("shop_coin_unit.png", 26, Icon::Coin, kGold),
        tagImage("shop_suit_button.png", 120, 120, {0.95, 0.9, 0.75}),
    };
    // The file name carries the suit number minus one, so suit_2_1.png is animal 2 in suit 2. The
    // suit buttons below build their names by the same rule.
    for (int a = 0; a < 3; ++a) {
        shop.push_back(suitCard("suit_" + std::to_string(a) + "_0.png", a, 1));
        shop.push_back(suitCard("suit_" + std::to_string(a) + "_1.png", a, 2));
        shop.push_back(textImage("chongwujieshao" + std::to_string(a) + ".png", 380, 40, intro[a],
                                 {0.35, 0.25, 0.15}));
    }
    // The layout file at the end lists this same plist path, so the two strings have to change
    // together.
    gen.sheet("shangdianUi/shangdianUi0.plist", shop, "shangdianUi/");

    // Both suit buttons share this shape, but each passes its own widget names so that the two
    // sets of children can be told apart. The picture starts as animal 0, for example suit_0_1.png
    // for suit 2, and the mark for a used suit starts hidden.
    auto suitButton = [](const std::string& name, const std::string& suitImage,
                         const std::string& used, const std::string& goldBg,
                         const std::string& cost, const std::string& unit, int suit, double x) {
        // The buttons are 120 wide and are placed at x 100 and 235, which leaves a gap of 15
        // pixels between them.
        return button(name, "shop_suit_button.png", x, 250)
            .add(image(suitImage, "suit_0_" + std::to_string(suit - 1) + ".png", 60, 62))
            .add(image(used, "shop_used.png", 100, 100).hidden())
            .add(image(goldBg, "shop_gold_bg.png", 60, -14)
                     .add(image(unit, "shop_coin_unit.png", 18, 17))
                     .add(bmLabel(cost, "0", 66, 17)));
    };
    // One tree serves both the shop and the start before a level. The level title, flowers, vine
    // and start button begin hidden. The start button shares its spot with the suits tab and also
    // has touch switched off, so whoever shows it has to turn touch on too. Positions of children
    // are relative to their parent, and y grows upwards here, unlike in the cairo drawings above.
    Widget panelW =
        image("Image_dikuang", "shop_panel.png", 240, 400)
            .add(image("Image_huanzhuangjiemianshanguang", "shop_shine.png", 230, 480).z(-1))
            .add(image("Image_shangdianmaozi", "shop_hat.png", 60, 590))
            .add(image("Image_xintaozhuangjiesuocaidai", "shop_new_suit_ribbon.png", 230, 600))
            // The level number sits on the ribbon's right tail and leaves with the ribbon.
            .add(image("Image_level_title", "shop_level_title.png", 185, 600)
                     .hidden()
                     .add(image("Image_level_bg", "shop_level_bg.png", 315, 45)
                              .add(atlasLabel("AtlasLabel_level", "1", 45, 22))))
            .add(image("Image_zhanqianzhunbeixianhuayezi", "shop_flowers.png", 230, 540).hidden())
            .add(image("Image_zhanqianzhunbeitengtiao", "shop_vine.png", 230, 520).hidden())
            .add(Widget("PageView", "PagetView_shop_animals").at(80, 330).size(300, 200).touch())
            .add(image("Image_bottom_animal", "shop_bottom_animal.png", 230, 345).z(-1))
            .add(button("Button_shop_left", "shop_left.png", 45, 430))
            .add(button("Button_shop_right", "shop_right.png", 415, 430))
            .add(image("Image_duduedejieshao", "chongwujieshao0.png", 230, 318))
            .add(image("Image_line", "shop_line.png", 230, 300))
            // Below the main panel's own image (an image widget draws its picture at
            // z -1000), so that it reads as a drawer behind the page and the start button
            // stands on the main panel whole.
            .add(image("Image_youxizhongshangdianerjidikuang", "shop_second_panel.png", 230, -38)
                     .z(-1001))
            .add(suitButton("Button_taozhuandikuang", "Image_suit1", "Image_suit1_used",
                            "Image_gold_bg_1", "BitmapLabel_cost_suit1", "Image_unit_suit1", 1,
                            100))
            .add(suitButton("Button_taozhuangdikuanger", "Image_suit2", "Image_suit2_used",
                            "Image_gold_bg_2", "BitmapLabel_cost_suit2", "Image_unit_suit2", 2,
                            235))
            .add(image("Image_shangdianxiaotishiziti", "shop_hint.png", 230, 150))
            .add(image("Image_attribute_bg", "shop_attribute_bg.png", 380, 250)
                     .add(image("Image_shop_socre_add", "shop_score_icon.png", 24, 50))
                     .add(atlasLabel("AtlasLabel_shop_socre_add", "0%", 90, 50)
                              .set("scaleX", 0.8)
                              .set("scaleY", 0.8))
                     .add(image("Image_shop_gold_add", "shop_gold_icon.png", 24, 20))
                     .add(atlasLabel("AtlasLabel_shop_gold_add", "0%", 90, 20)
                              .set("scaleX", 0.8)
                              .set("scaleY", 0.8)))
            .add(button("Button_shop_suit", "shop_tab_suit.png", 230, 90))
            .add(button("Button_kaishianniu", "shop_start.png", 230, 90).hidden().touch(false))
            .add(button("Button_shop_suit_guanbi", "shop_close.png", 430, 600));
    // The root is 480 by 800 and the shop panel sits at its centre, 240 by 400. Being 460 wide,
    // the panel leaves 10 pixels free on either side.
    gen.text("shangdianUi/shop_suitPage.ExportJson",
             layoutFile({"shangdianUi/shangdianUi0.plist"},
                        panel("Panel_shop", 0, 0, 480, 800).add(panelW)));
}

}  // namespace assetgen
