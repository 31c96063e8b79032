// The penguin, the lion and the cat in their three looks, and the little cat, as jointed
// figures: each body part is its own frame and the movements turn and move the parts.
#include "Armature.h"
#include "Content.h"
#include "Palette.h"
#include "UiKit.h"

#include <cmath>

namespace assetgen {

namespace {

// The colours that set one animal apart; outlines are not stored but darkened from these where
// they are drawn.
struct Look {
    Rgb fur, belly, accent;
};

// The index follows the names array in addAnimals: 0 is the penguin, 1 the lion, and any other
// value gets the cat's colours.
Look lookOf(int animal) {
    switch (animal) {
        case 0:
            return {{0.15, 0.17, 0.25}, {0.97, 0.97, 0.97}, {1.0, 0.6, 0.1}};
        case 1:
            return {{0.95, 0.72, 0.3}, {1.0, 0.9, 0.65}, {0.8, 0.35, 0.1}};
        default:
            return {{0.6, 0.6, 0.65}, {0.95, 0.92, 0.9}, {1.0, 0.55, 0.65}};
    }
}

// Suit 1: red cap and scarf; suit 2: golden crown and a royal purple cape.
Rgb suitColour(int suit) {
    // Any suit but 1 gives purple, so a caller has to deal with the plain suit 0 itself.
    return suit == 1 ? Rgb{0.9, 0.15, 0.2} : Rgb{0.5, 0.2, 0.75};
}

// Draws a mirrored pair around cx, with every size a fraction of s. The pupils shift by the same
// +0.02 s on both sides, not mirrored, so both eyes look the same way. At s = 90 the whites have a
// radius of 8.1 and the pupils 4.5.
void eyes(cairo_t* cr, double cx, double cy, double s) {
    for (int k : {-1, 1}) {
        cairo_arc(cr, cx + k * s * 0.17, cy, s * 0.09, 0, 2 * M_PI);
        setColor(cr, {1, 1, 1});
        cairo_fill(cr);
        cairo_arc(cr, cx + k * s * 0.17 + s * 0.02, cy + s * 0.01, s * 0.05, 0, 2 * M_PI);
        setColor(cr, {0.05, 0.05, 0.1});
        cairo_fill(cr);
    }
}

}  // namespace

// Paints from back to front: mane or ears first, then the head disc that covers their inner parts,
// then the features. cx and cy are the centre and s is the full width, so the head's radius is
// 0.35 s and the mane reaches 0.5 s. It stands outside the unnamed namespace, so other sources can
// link to it.
void drawAnimalFace(cairo_t* cr, int animal, double cx, double cy, double s) {
    const Look l = lookOf(animal);
    if (animal == 1) {  // mane
        starPath(cr, cx, cy, s * 0.5, s * 0.4, 14);
        fillWithOutline(cr, {0.8, 0.38, 0.12}, darken(l.fur, 0.6), 2);
    }
    if (animal == 2) {
        for (int k : {-1, 1}) {
            cairo_move_to(cr, cx + k * s * 0.35, cy - s * 0.05);
            cairo_line_to(cr, cx + k * s * 0.3, cy - s * 0.45);
            cairo_line_to(cr, cx + k * s * 0.08, cy - s * 0.3);
            cairo_close_path(cr);
            fillWithOutline(cr, l.fur, darken(l.fur, 0.6), 2);
        }
    }
    cairo_arc(cr, cx, cy, s * 0.35, 0, 2 * M_PI);
    fillWithOutline(cr, l.fur, darken(l.fur, 0.6), 2);
    if (animal == 0) {
        // Cairo keeps the path when the state is restored, so the unit circle traced under the
        // scale stays an ellipse and is filled after the restore.
        cairo_save(cr);
        cairo_translate(cr, cx, cy + s * 0.05);
        cairo_scale(cr, s * 0.27, s * 0.24);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        cairo_restore(cr);
        setColor(cr, l.belly);
        cairo_fill(cr);
    }
    eyes(cr, cx, cy - s * 0.02, s);
    if (animal == 0) {
        polygonPath(cr, cx, cy + s * 0.14, s * 0.09, 3, 90);
        fillWithOutline(cr, l.accent, darken(l.accent, 0.5), 1);
    } else {
        polygonPath(cr, cx, cy + s * 0.12, s * 0.06, 3, 90);
        // The lion gets a brown nose instead of its accent colour; the cat's nose is its pink
        // accent.
        setColor(cr, animal == 1 ? Rgb{0.4, 0.2, 0.1} : l.accent);
        cairo_fill(cr);
        cairo_move_to(cr, cx - s * 0.08, cy + s * 0.2);
        cairo_curve_to(cr, cx - s * 0.04, cy + s * 0.25, cx + s * 0.04, cy + s * 0.25,
                       cx + s * 0.08, cy + s * 0.2);
        setColor(cr, {0.2, 0.1, 0.05});
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
        // The whiskers set no colour or width of their own: they use what the mouth's stroke left
        // set, so they must come after it. On each side three lines fan out from one point to ends
        // 0.04, 0.10 and 0.16 s below the centre.
        if (animal == 2)
            for (int k : {-1, 1})
                for (int j = -1; j <= 1; ++j) {
                    cairo_move_to(cr, cx + k * s * 0.12, cy + s * 0.15);
                    cairo_line_to(cr, cx + k * s * 0.42, cy + s * (0.1 + j * 0.06));
                    cairo_stroke(cr);
                }
    }
}

namespace {

// Lists eight images: a body for each of the three suits, a hat for suits 1 and 2, and one head,
// arm and foot shared by all suits. The file names have to match those that figure() and
// withSuit() build from the same prefix. The drawing callbacks are returned with the list and run
// later, so they capture the loop variable and the colours by value.
std::vector<ImageDef> animalParts(const std::string& prefix, int animal) {
    const Look l = lookOf(animal);
    std::vector<ImageDef> parts;
    for (int suit = 0; suit < 3; ++suit) {
        const std::string s = "_s" + std::to_string(suit);
        parts.push_back({prefix + "_body" + s + ".png", 90, 96,
                         [l, suit, animal](cairo_t* cr, double w, double h) {
                             // The cape has to be painted before the body oval, which then hides
                             // its middle and leaves the sides showing.
                             if (suit == 2) {  // cape behind the body
                                 cairo_move_to(cr, w * 0.2, h * 0.1);
                                 cairo_line_to(cr, w * 0.8, h * 0.1);
                                 cairo_line_to(cr, w - 2, h - 2);
                                 cairo_line_to(cr, 2, h - 2);
                                 cairo_close_path(cr);
                                 fillWithOutline(cr, suitColour(2), darken(suitColour(2), 0.5), 2);
                             }
                             // The scale is undone before the outline is drawn, because cairo
                             // shapes the pen by the transform in force at the stroke; otherwise
                             // the line would be uneven and far too thick.
                             cairo_save(cr);
                             cairo_translate(cr, w / 2, h * 0.55);
                             cairo_scale(cr, w * 0.38, h * 0.43);
                             cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
                             cairo_restore(cr);
                             fillWithOutline(cr, l.fur, darken(l.fur, 0.6), 2.5);
                             cairo_save(cr);
                             cairo_translate(cr, w / 2, h * 0.62);
                             cairo_scale(cr, w * 0.26, h * 0.32);
                             cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
                             cairo_restore(cr);
                             setColor(cr, l.belly);
                             cairo_fill(cr);
                             // Centred at 81 of 90 pixels with a radius of 6, the tuft ends at 87
                             // and stays inside the image.
                             if (animal == 1) {  // lion's tail tuft peeking out
                                 cairo_arc(cr, w * 0.9, h * 0.85, 6, 0, 2 * M_PI);
                                 setColor(cr, {0.8, 0.38, 0.12});
                                 cairo_fill(cr);
                             }
                             if (suit == 1) {  // scarf
                                 roundedRect(cr, w * 0.15, h * 0.12, w * 0.7, h * 0.14, 5);
                                 fillWithOutline(cr, suitColour(1), darken(suitColour(1), 0.5), 2);
                                 roundedRect(cr, w * 0.6, h * 0.2, w * 0.14, h * 0.3, 4);
                                 fillWithOutline(cr, suitColour(1), darken(suitColour(1), 0.5), 2);
                             }
                             if (suit == 2) {  // gold buttons
                                 for (int k = 0; k < 3; ++k) {
                                     // The buttons run down the middle at 0.45, 0.60 and 0.75 of
                                     // the height, over the belly patch painted earlier.
                                     cairo_arc(cr, w / 2, h * (0.45 + k * 0.15), 4, 0, 2 * M_PI);
                                     fillWithOutline(cr, {1, 0.85, 0.2}, {0.5, 0.35, 0}, 1);
                                 }
                             }
                         }});
        // Suit 0 has no hat image, so withSuit() must never name one for it.
        if (suit > 0)
            parts.push_back(
                {prefix + "_hat" + s + ".png", 72, 52, [suit](cairo_t* cr, double w, double h) {
                     if (suit == 1) {  // cap with a bobble
                         // With y pointing down, the arc from pi to 2 pi is the upper half circle,
                         // and closing the path draws its flat lower edge. The white band then
                         // covers that edge.
                         cairo_arc(cr, w / 2, h * 0.85, w * 0.38, M_PI, 2 * M_PI);
                         cairo_close_path(cr);
                         fillWithOutline(cr, suitColour(1), darken(suitColour(1), 0.5), 2);
                         roundedRect(cr, w * 0.08, h * 0.75, w * 0.84, h * 0.2, 5);
                         fillWithOutline(cr, {1, 1, 1}, {0.6, 0.6, 0.6}, 1.5);
                         cairo_arc(cr, w / 2, h * 0.3, 7, 0, 2 * M_PI);
                         fillWithOutline(cr, {1, 1, 1}, {0.6, 0.6, 0.6}, 1.5);
                     } else {  // crown
                         // The outline climbs the left side, zigzags over three points with the
                         // middle one highest, and comes down the right side; closing it adds the
                         // base.
                         cairo_move_to(cr, w * 0.12, h * 0.95);
                         cairo_line_to(cr, w * 0.12, h * 0.35);
                         cairo_line_to(cr, w * 0.3, h * 0.6);
                         cairo_line_to(cr, w * 0.5, h * 0.1);
                         cairo_line_to(cr, w * 0.7, h * 0.6);
                         cairo_line_to(cr, w * 0.88, h * 0.35);
                         cairo_line_to(cr, w * 0.88, h * 0.95);
                         cairo_close_path(cr);
                         fillWithOutline(cr, {1, 0.82, 0.15}, {0.55, 0.35, 0}, 2);
                         for (int k = 0; k < 3; ++k) {
                             cairo_arc(cr, w * (0.3 + k * 0.2), h * 0.78, 4, 0, 2 * M_PI);
                             // The middle jewel, k = 1, takes one bubble colour and the two outer
                             // ones share another.
                             setColor(cr, bubbleColour(k == 1 ? 5 : 2));
                             cairo_fill(cr);
                         }
                     }
                 }});
    }
    parts.push_back({prefix + "_head.png", 90, 90, [animal](cairo_t* cr, double w, double h) {
                         drawAnimalFace(cr, animal, w / 2, h / 2, w);
                     }});
    parts.push_back({prefix + "_arm.png", 24, 44, [l](cairo_t* cr, double w, double h) {
                         // The inset shape is w - 4 = 20 wide and its corner radius is 10, half of
                         // that, so the arm has fully round ends.
                         roundedRect(cr, 2, 2, w - 4, h - 4, w / 2 - 2);
                         fillWithOutline(cr, l.fur, darken(l.fur, 0.6), 2);
                     }});
    parts.push_back({prefix + "_foot.png", 32, 16, [l, animal](cairo_t* cr, double w, double h) {
                         roundedRect(cr, 2, 2, w - 4, h - 4, h / 2 - 1);
                         fillWithOutline(cr, animal == 0 ? l.accent : darken(l.fur, 0.1),
                                         darken(l.fur, 0.6), 2);
                     }});
    return parts;
}

// One figure: body with head, hat, arms, feet and the bubble it holds up.
ArmatureBuilder figure(const std::string& name, const std::string& p) {
    // The second argument names the parent: hat hangs from head and head from body, so a hop or a
    // turn carries everything above it. The feet hang from root and stay on the ground while the
    // body moves. The body's height of 52 is repeated in the key frames of animalMovements(), so
    // the two have to change together.
    ArmatureBuilder a(name);
    a.bone("root", "", "", 0, 0)
        .bone("footL", "root", p + "_foot.png", -20, 8, 1)
        .bone("footR", "root", p + "_foot.png", 20, 8, 1)
        .bone("body", "root", p + "_body_s0.png", 0, 52, 2)
        .bone("armL", "body", p + "_arm.png", -38, 4, -1, 20)
        .bone("armR", "body", p + "_arm.png", 38, 4, 3, -20)
        .bone("head", "body", p + "_head.png", 0, 62, 4)
        .bone("hat", "head", p + "_hat_s1.png", 0, 38, 5)
        .bone("bubble", "body", p + "_bubble.png", 0, 156, 6, 0, 0.9);
    return a;
}

using Tracks = std::vector<std::pair<std::string, std::vector<Key>>>;

// Every movement first sets the look of its suit so that switching suits mid-play works.
void withSuit(Tracks& tracks, const std::string& p, int suit) {
    // Edits the tracks in place, so the caller passes a copy. The suit is written into the first
    // key of the body and hat tracks, and a track that is absent is added with that single key. An
    // existing body or hat track must hold at least one key, since front() is used unchecked.
    Key body = at(0);
    body.display = p + "_body_s" + std::to_string(suit) + ".png";
    // Suit 0 hides the hat with opacity 0. The display still needs an image that exists, so the
    // name falls back to _hat_s1.
    Key hat = fade(0, suit ? 255 : 0);
    hat.display = p + "_hat_s" + std::to_string(suit ? suit : 1) + ".png";
    bool hasBody = false, hasHat = false;
    for (auto& [bone, keys] : tracks) {
        if (bone == "body") {
            // Only the image changes here; the position and scale of the movement's own first body
            // key are kept.
            keys.front().display = body.display;
            hasBody = true;
        }
        if (bone == "hat") {
            keys.front().display = hat.display;
            keys.front().opacity = hat.opacity;
            hasHat = true;
        }
    }
    // Tracks are added after the loop, because growing the vector inside it would invalidate the
    // iteration. Of the movements below, aim and idle_in_shop have no body track and get one here.
    if (!hasBody) tracks.push_back({"body", {body}});
    if (!hasHat) tracks.push_back({"hat", {hat}});
}

// Joins a height with a stretch, so a hop can squash the body on landing and lengthen it in the
// air. x stays 0, which keeps the figure over its feet.
Key bodyKey(int f, double y, double sx, double sy) {
    Key k = pos(f, 0, y);
    k.scaleX = sx;
    k.scaleY = sy;
    return k;
}

// Each entry nests name, length in frames, loop flag and tracks, in that order. No key lies beyond
// the length. In a looping movement each track with several keys ends on the values it began with,
// so the repeat shows no jump; keep that when editing.
std::vector<std::pair<std::string, std::pair<int, std::pair<bool, Tracks>>>> animalMovements() {
    std::vector<std::pair<std::string, std::pair<int, std::pair<bool, Tracks>>>> m;
    m.push_back(
        {"idle",
         {90,
          {true,
           {{"body", {bodyKey(0, 52, 1, 1), bodyKey(45, 52, 1.02, 0.97), bodyKey(90, 52, 1, 1)}},
            {"head", {rot(0, -3), rot(45, 3), rot(90, -3)}}}}}});
    // The arms mirror each other by sign: a negative angle on armR goes with the same positive
    // angle on armL.
    m.push_back({"aim",
                 {40,
                  {true,
                   {{"head", {rot(0, -10), rot(20, -6), rot(40, -10)}},
                    {"armR", {rot(0, -100), rot(20, -110), rot(40, -100)}},
                    {"armL", {rot(0, 100), rot(20, 110), rot(40, 100)}}}}}});
    // The held bubble fades out over the first 6 frames as the arms swing, stays gone until frame
    // 24 and is back in full at 30. The arms end on -20 and 20, the angles they have in figure().
    m.push_back({"toss",
                 {30,
                  {false,
                   {{"armR", {rot(0, -150), rot(10, -170), rot(30, -20)}},
                    {"armL", {rot(0, 150), rot(10, 170), rot(30, 20)}},
                    {"body",
                     {bodyKey(0, 52, 1, 1), bodyKey(8, 48, 1.08, 0.9), bodyKey(16, 56, 0.95, 1.06),
                      bodyKey(30, 52, 1, 1)}},
                    {"bubble", {fade(0, 255), fade(6, 0), fade(24, 0), fade(30, 255)}}}}}});
    // Two hops, to 72 at frame 12 and to 66 at frame 37, with a squashed landing at 25 between
    // them. The arms have equal keys at 12 and 37, so they stay up through both.
    m.push_back({"cheer",
                 {50,
                  {false,
                   {{"body",
                     {bodyKey(0, 52, 1, 1), bodyKey(12, 72, 0.95, 1.05),
                      bodyKey(25, 52, 1.05, 0.95), bodyKey(37, 66, 1, 1), bodyKey(50, 52, 1, 1)}},
                    {"armR", {rot(0, -20), rot(12, -160), rot(37, -160), rot(50, -20)}},
                    {"armL", {rot(0, 20), rot(12, 160), rot(37, 160), rot(50, 20)}}}}}});
    m.push_back(
        {"high",
         {36,
          {true,
           {{"body", {bodyKey(0, 52, 1, 1), bodyKey(18, 64, 1, 1.03), bodyKey(36, 52, 1, 1)}},
            {"armR", {rot(0, -140), rot(18, -170), rot(36, -140)}},
            {"armL", {rot(0, 140), rot(18, 170), rot(36, 140)}},
            {"head", {rot(0, -6), rot(18, 6), rot(36, -6)}}}}}});
    m.push_back({"win",
                 {60,
                  {true,
                   {{"body",
                     {bodyKey(0, 52, 1, 1), bodyKey(15, 90, 0.95, 1.05), bodyKey(30, 52, 1.1, 0.9),
                      bodyKey(45, 80, 1, 1), bodyKey(60, 52, 1, 1)}},
                    {"armR", {rot(0, -170), rot(30, -120), rot(60, -170)}},
                    {"armL", {rot(0, 170), rot(30, 120), rot(60, 170)}},
                    {"head", {rot(0, 0), rot(15, 10), rot(45, -10), rot(60, 0)}}}}}});
    // The body sinks from 52 to 46 by frame 40 and holds there, since the last two keys are equal.
    // This movement does not loop, so it finishes in the slumped pose with the bubble faded out.
    m.push_back(
        {"lose",
         {80,
          {false,
           {{"body",
             {bodyKey(0, 52, 1, 1), bodyKey(40, 46, 1.05, 0.9), bodyKey(80, 46, 1.05, 0.9)}},
            {"head", {rot(0, 0), rot(40, 25), rot(80, 20)}},
            {"armR", {rot(0, -20), rot(40, 5), rot(80, 5)}},
            {"armL", {rot(0, 20), rot(40, -5), rot(80, -5)}},
            {"bubble", {fade(0, 255), fade(30, 0)}}}}}});
    // The arm waves between -150 and -120 and then rests at -20 from frame 60 to 80, which leaves
    // a pause before the next round. The bubble's single key keeps it hidden throughout.
    m.push_back({"idle_in_shop",
                 {80,
                  {true,
                   {{"armR",
                     {rot(0, -20), rot(20, -150), rot(30, -120), rot(40, -150), rot(60, -20),
                      rot(80, -20)}},
                    {"head", {rot(0, -4), rot(40, 4), rot(80, -4)}},
                    {"bubble", {fade(0, 0)}}}}}});
    return m;
}

ArmatureBuilder littleCat() {
    // The little cat: a kitten hanging under a bubble, later sitting on the ground.
    ArmatureBuilder a("pet_012");
    a.bone("root", "", "", 0, 0)
        .bone("tail", "root", "pet_tail.png", 16, 4, 0, 20)
        .bone("body", "root", "pet_body.png", 0, 0, 1)
        .bone("pawL", "body", "pet_paw.png", -12, 18, 2)
        .bone("pawR", "body", "pet_paw.png", 12, 18, 2)
        .bone("head", "body", "pet_head.png", 0, 24, 3)
        .bone("tear", "head", "pet_tear.png", -10, -2, 4);
    // Every movement below except cry uses this on the tear, so a movement that follows cry does
    // not leave the tear showing.
    auto hide = [](int f) { return fade(f, 0); };
    // A track with one key holds its pose: the paws stay raised while the body sways from -6 to 6
    // degrees and back.
    a.movement("idle", 60, true,
               {{"body", {rot(0, -6), rot(30, 6), rot(60, -6)}},
                {"pawL", {rot(0, 160)}},
                {"pawR", {rot(0, -160)}},
                {"tear", {hide(0)}}});
    // The paws work in opposition: at frame 10 pawL goes from 150 to 175 while pawR goes from -175
    // to -150. Both are back by 20 and hold until 40, while the body goes on swinging.
    a.movement("struggle", 40, true,
               {{"body", {rot(0, -15), rot(10, 15), rot(20, -15), rot(30, 15), rot(40, -15)}},
                {"pawL", {rot(0, 150), rot(10, 175), rot(20, 150), rot(40, 150)}},
                {"pawR", {rot(0, -175), rot(10, -150), rot(20, -175), rot(40, -175)}},
                {"tail", {rot(0, 40), rot(20, -10), rot(40, 40)}},
                {"tear", {hide(0)}}});
    // The tear is keyed by position and not hidden. It starts at -10, -2, its place in the bone
    // list above, moves 12 units down by frame 30 and returns for the loop.
    a.movement("cry", 60, true,
               {{"head", {rot(0, -8), rot(30, 8), rot(60, -8)}},
                {"pawL", {rot(0, 160)}},
                {"pawR", {rot(0, -160)}},
                {"tear", {Key{pos(0, -10, -2)}, pos(30, -10, -14), pos(60, -10, -2)}}});
    // Ends stretched at 0.9 by 1.1 and not at rest size, so the next movement has to set the
    // body's scale again.
    a.movement(
        "rescue", 24, false,
        {{"body", {scl(0, 1, 1), scl(8, 1.2, 0.8), scl(24, 0.9, 1.1)}}, {"tear", {hide(0)}}});
    // One whole turn; 360 degrees looks the same as 0, so the kitten ends upright.
    a.movement("fall", 30, false,
               {{"body", {rot(0, 0), rot(15, 180), rot(30, 360)}},
                {"pawL", {rot(0, 120)}},
                {"pawR", {rot(0, -120)}},
                {"tear", {hide(0)}}});
    // Starts squashed at 1.25 by 0.75, overshoots slightly the other way at frame 10 and settles
    // at normal size.
    a.movement(
        "land", 20, false,
        {{"body", {scl(0, 1.25, 0.75), scl(10, 0.95, 1.05), scl(20, 1, 1)}}, {"tear", {hide(0)}}});
    // The tail peaks at frame 45 and the head at 60, so the two do not move in step.
    a.movement("idle2", 90, true,
               {{"tail", {rot(0, 20), rot(45, 50), rot(90, 20)}},
                {"head", {rot(0, 0), rot(60, 6), rot(90, 0)}},
                {"tear", {hide(0)}}});
    a.movement("fly", 40, false,
               {{"body", {pos(0, 0, 0), pos(20, 0, 40), pos(40, 0, 0)}},
                {"pawL", {rot(0, 0), rot(20, 150), rot(40, 0)}},
                {"pawR", {rot(0, 0), rot(20, -150), rot(40, 0)}},
                {"tear", {hide(0)}}});
    a.movement("jump", 30, true,
               {{"body", {pos(0, 0, 0), pos(15, 0, 24), pos(30, 0, 0)}},
                {"tail", {rot(0, 20), rot(15, 60), rot(30, 20)}},
                {"tear", {hide(0)}}});
    return a;
}

// The file names must match the images named by the bones in littleCat(). All parts but the tear
// share one fur colour, so the joints blend.
std::vector<ImageDef> littleCatParts() {
    const Rgb fur{1.0, 0.62, 0.25}, ink{0.5, 0.25, 0.05};
    return {
        {"pet_body.png", 34, 34,
         [fur, ink](cairo_t* cr, double w, double h) {
             // The radius of 15 in a 34 pixel image leaves room for the outline, half of which
             // falls outside the path.
             cairo_arc(cr, w / 2, h / 2, w / 2 - 2, 0, 2 * M_PI);
             fillWithOutline(cr, fur, ink, 2);
             cairo_arc(cr, w / 2, h * 0.6, w * 0.25, 0, 2 * M_PI);
             setColor(cr, {1, 0.92, 0.8});
             cairo_fill(cr);
         }},
        {"pet_head.png", 40, 40,
         [fur](cairo_t* cr, double w, double h) {
             drawIcon(cr, Icon::CatFace, w / 2, h / 2, w, fur);
         }},
        {"pet_paw.png", 10, 20,
         [fur, ink](cairo_t* cr, double w, double h) {
             roundedRect(cr, 1, 1, w - 2, h - 2, 4);
             fillWithOutline(cr, fur, ink, 1.5);
         }},
        {"pet_tail.png", 12, 30,
         [fur, ink](cairo_t* cr, double w, double h) {
             roundedRect(cr, 2, 1, w - 4, h - 2, 4);
             fillWithOutline(cr, fur, ink, 1.5);
         }},
        {"pet_tear.png", 8, 10,
         [](cairo_t* cr, double w, double h) {
             cairo_arc(cr, w / 2, h * 0.6, w / 2 - 1, 0, 2 * M_PI);
             cairo_set_source_rgba(cr, 0.4, 0.7, 1, 0.9);
             cairo_fill(cr);
         }},
    };
}

// The bubble the animal holds up is a clear soap bubble: no board colour and no symbol, so
// that nobody reads it as the cannon's next shot (the cannon shows that bubble itself).
void soapBubble(cairo_t* cr, double w, double h) {
    // The inset of 1.5 keeps the rim's stroke, which reaches 0.75 beyond r, inside the image.
    const double cx = w / 2, cy = h / 2, r = w / 2 - 1.5;
    // The white film is almost clear in the middle, 0.04 opaque, and rises to 0.45 at the rim,
    // which makes the disc look like a hollow ball.
    cairo_pattern_t* film = cairo_pattern_create_radial(cx, cy, r * 0.2, cx, cy, r);
    cairo_pattern_add_color_stop_rgba(film, 0, 1, 1, 1, 0.04);
    cairo_pattern_add_color_stop_rgba(film, 0.8, 1, 1, 1, 0.16);
    cairo_pattern_add_color_stop_rgba(film, 1, 1, 1, 1, 0.45);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    cairo_set_source(cr, film);
    // The path is kept so that the stroke below can trace the same circle.
    cairo_fill_preserve(cr);
    // The context holds its own reference to the pattern, so ours can be released here and would
    // leak otherwise.
    cairo_pattern_destroy(film);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.85);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // The film's rainbow sheen along the lower rim.
    const struct {
        // Angles in units of pi. With y pointing down, 0 to 1 runs along the lower half from right
        // to left, with 0.5 at the bottom.
        double from, to;
        Rgb colour;
    } sheen[] = {
        {0.15, 0.45, {1, 0.55, 0.85}}, {0.45, 0.75, {0.55, 0.95, 1}}, {0.75, 0.95, {1, 0.95, 0.5}}};
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 2.5);
    for (const auto& s : sheen) {
        cairo_arc(cr, cx, cy, r - 3, s.from * M_PI, s.to * M_PI);
        setColor(cr, s.colour, 0.6);
        cairo_stroke(cr);
    }
    // A tilted highlight at the upper left. The scale comes last so that it stretches the circle
    // along the rotated axes; put before the rotation, it would skew the shape.
    cairo_save(cr);
    cairo_translate(cr, cx - r * 0.38, cy - r * 0.42);
    cairo_rotate(cr, -0.6);
    cairo_scale(cr, r * 0.3, r * 0.16);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.9);
    cairo_fill(cr);
    cairo_arc(cr, cx + r * 0.42, cy + r * 0.38, r * 0.08, 0, 2 * M_PI);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.7);
    cairo_fill(cr);
}

}  // namespace

// Writes each animal's sprite sheet and then the armature file that refers to it, and last the
// little cat's pair. Each animal gets eight movements in three suits, 24 in all.
void addAnimals(Generator& gen) {
    const char* names[3] = {"penguin", "lion", "cat"};
    for (int animal = 0; animal < 3; ++animal) {
        const std::string p = names[animal];
        const std::string folder = p + "_suit/";
        std::vector<ImageDef> parts = animalParts(p, animal);
        // animalParts() leaves the bubble out, but figure() has a bone that shows it, so it must
        // join the sheet here.
        parts.push_back({p + "_bubble.png", kBubbleSize, kBubbleSize, soapBubble});
        gen.sheet(folder + p + "_suit0.plist", parts);
        ArmatureBuilder a = figure(p + "_suit", p);
        for (const auto& [name, movementDef] : animalMovements()) {
            for (int suit = 0; suit < 3; ++suit) {
                // A fresh copy for each suit, because withSuit() changes the tracks it is given.
                Tracks tracks = movementDef.second.second;
                withSuit(tracks, p, suit);
                // Suit 0 keeps the plain name and the others get a suffix: idle, idle_suit1,
                // idle_suit2. Code that plays these movements has to build the same names.
                const std::string movement =
                    suit == 0 ? name : name + "_suit" + std::to_string(suit);
                a.movement(movement, movementDef.first, movementDef.second.first, tracks);
            }
        }
        // The sheet's path is repeated here and has to stay equal to the one passed to gen.sheet()
        // above.
        gen.text(folder + p + "_suit.ExportJson", armatureFile({folder + p + "_suit0.plist"}, {a}));
    }
    gen.sheet("pet_012/pet_0120.plist", littleCatParts());
    gen.text("pet_012/pet_012.ExportJson", armatureFile({"pet_012/pet_0120.plist"}, {littleCat()}));
}

}  // namespace assetgen
