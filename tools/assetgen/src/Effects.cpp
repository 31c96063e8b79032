// Particle systems and the short skeletal effects (banners, flashes, lantern spirits).
#include "Armature.h"
#include "Content.h"
#include "Palette.h"
#include "UiKit.h"

#include <cmath>
#include <sstream>

namespace assetgen {

// Produces the particle systems and short skeletal animations, as text files with the images they
// use. addEffects registers white particle textures, then a table of Particle records, mostly made
// by burst, aura and rain, which particleFile turns into plist text. The skeletal part goes
// through effect, which registers a sprite sheet and an armature file that names it; flash,
// wordPop and lanternSpirit build recurring motions, and the others are built in place. Bones
// refer to images by frame name, so names in an armature and its sheet must agree. drawAnimalFace
// is declared outside the unnamed namespace so that it is not private to this source.
void drawAnimalFace(cairo_t* cr, int animal, double cx, double cy, double s);

namespace {

// One particle system. Records are filled by position, in burst, aura and rain and once in the
// table, so the order of the fields matters: swapping two doubles still compiles but silently
// exchanges their values.
struct Particle {
    std::string file, texture;
    // duration is in seconds, with -1 for systems that keep emitting; rate is in particles per
    // second.
    double duration, rate;
    int maxParticles;
    // Fields ending in Var are the spread around the value before them. Angles are in degrees: 90
    // with a variance of 180 covers all directions, 270 with 20 is a narrow cone downwards.
    double life, lifeVar, speed, speedVar, angle, angleVar, gravityX, gravityY;
    double startSize, startSizeVar, endSize;
    Rgb start, end;
    double startAlpha, endAlpha, posVarX, posVarY;
    bool additive;
};

// Stream formatting keeps six significant digits and drops trailing zeros, so 300.0 becomes 300
// and 0.05 stays 0.05. Values from a million up would switch to exponent form.
std::string real(double v) {
    std::ostringstream s;
    s << v;
    return "<real>" + s.str() + "</real>";
}

// Rgb has no alpha, so it is passed separately and written as the fourth entry.
std::string colour(Rgb c, double a) {
    return "<dict><key>r</key>" + real(c.r) + "<key>g</key>" + real(c.g) + "<key>b</key>" +
           real(c.b) + "<key>a</key>" + real(a) + "</dict>";
}

// Writes the record as a property list. The texture path goes in unescaped, so it must not contain
// characters that are special in XML.
std::string particleFile(const Particle& p) {
    std::ostringstream o;
    // Writes one key with its value; v must already carry its own type tag, as real and colour
    // return it.
    auto key = [&](const char* k, const std::string& v) {
        o << "  <key>" << k << "</key>" << v << "\n";
    };
    o << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n";
    key("texture", "<string>" + p.texture + "</string>");
    // The same for all systems: the textures in the table are image files of their own, not frames
    // of a sheet.
    key("textureIsFrame", "<false/>");
    key("duration", real(p.duration));
    key("emissionRate", real(p.rate));
    key("maxParticles", "<integer>" + std::to_string(p.maxParticles) + "</integer>");
    key("life", real(p.life));
    key("lifeVariance", real(p.lifeVar));
    key("speed", real(p.speed));
    key("speedVariance", real(p.speedVar));
    key("angle", real(p.angle));
    key("angleVariance", real(p.angleVar));
    key("gravityX", real(p.gravityX));
    key("gravityY", real(p.gravityY));
    key("startSize", real(p.startSize));
    key("startSizeVariance", real(p.startSizeVar));
    key("endSize", real(p.endSize));
    key("startColor", colour(p.start, p.startAlpha));
    // Not part of the record: red, green and blue vary by 0.05 in all systems, while the start
    // alpha does not vary.
    key("startColorVariance", colour({0.05, 0.05, 0.05}, 0));
    key("endColor", colour(p.end, p.endAlpha));
    key("positionVarianceX", real(p.posVarX));
    key("positionVarianceY", real(p.posVarY));
    key("additive", p.additive ? "<true/>" : "<false/>");
    o << "</dict>\n</plist>\n";
    return o.str();
}

const Rgb kWhite{1, 1, 1}, kYellow{1, 0.85, 0.3}, kOrange{1, 0.5, 0.1}, kRed{1, 0.25, 0.15},
    kBlue{0.4, 0.7, 1}, kIce{0.8, 0.95, 1}, kPurple{0.75, 0.45, 1}, kGreen{0.5, 1, 0.5},
    kPink{1, 0.5, 0.8}, kGrey{0.6, 0.6, 0.6};

// Effect kinds: finite bursts remove themselves; decorations emit for ever.
Particle burst(const std::string& file, const std::string& tex, Rgb a, Rgb b, double speed, int n,
               double life = 0.6) {
    // Emits n particles within 0.1 seconds: n = 30 gives a rate of 300 and a cap of 30. They leave
    // in all directions, are pulled down at half the speed value, shrink from about 18 to 4 and
    // fade to nothing. A speed of 220 varies by 88, and a life of 0.6 by 0.18.
    return {file,         tex, 0.1, n / 0.1, n, life, life * 0.3, speed, speed * 0.4, 90, 180, 0,
            -speed * 0.5, 18,  6,   4,       a, b,    1,          0,     6,           6,  true};
}
Particle aura(const std::string& file, const std::string& tex, Rgb a, Rgb b, double rate,
              double size, double spread) {
    // Emits without end (-1) and drifts upwards through the positive gravity. No particle lives
    // longer than 1 second, so about rate of them are alive at most; the cap of 1.2 * rate + 4
    // stays above that, for example 34 at a rate of 25. The int cast is needed because braces
    // refuse a narrowing conversion.
    return {file,   tex,    -1,  rate, int(rate * 1.2) + 4, 0.8,        0.2, 20, 10,  90,
            180,    0,      15,  size, size * 0.3,          size * 0.3, a,   b,  0.9, 0,
            spread, spread, true};
}
Particle rain(const std::string& file, const std::string& tex, Rgb a, Rgb b, double duration,
              double rate, double width) {
    // Particles fall from a strip that varies by width to either side, helped by a downward
    // gravity. The longest life is 3 seconds, hence a cap of rate * 3 + 4: 124 for a rate of 40.
    // Unlike burst and aura it does not blend additively, so the colours stay solid over a bright
    // background.
    return {file,  tex, duration, rate, int(rate * 3) + 4,
            2.5,   0.5, 60,       20,   270,
            20,    0,   -40,      16,   6,
            10,    a,   b,        1,    0.2,
            width, 10,  false};
}

// Builds an armature with one image that grows, turns and fades. It has keys at the start, the
// middle and the end: with 30 frames, scales 0.3 and 1.2 and spin 45, frame 0 has scale 0.3, frame
// 15 has 1.2 at 22.5 degrees and frame 30 has 1.32 at 45. Opacity goes 0, 255, 0, so in a loop the
// jump in size and angle from the last key to the first happens while the image is invisible.
ArmatureBuilder flash(const std::string& name, const std::string& movement,
                      const std::string& frame, int frames, bool loop, double fromScale,
                      double toScale, double spin) {
    ArmatureBuilder a(name);
    a.bone("root", "", "", 0, 0).bone("glow", "root", frame, 0, 0, 1);
    Key k0 = scl(0, fromScale, fromScale), k1 = scl(frames / 2, toScale, toScale),
        k2 = scl(frames, toScale * 1.1, toScale * 1.1);
    k0.opacity = 0;
    k1.opacity = 255;
    k2.opacity = loop ? 0 : 0;
    k0.rotation = 0;
    k1.rotation = spin / 2;
    k2.rotation = spin;
    a.movement(movement, frames, loop, {{"glow", {k0, k1, k2}}});
    return a;
}

// A banner word that pops in, wobbles and fades out.
ArmatureBuilder wordPop(const std::string& name, const std::string& movement,
                        const std::string& frame, int frames) {
    // The frame for the shine bone is not a parameter: it is name + "_rays.png", so the sheet must
    // hold an image of that name, such as go_rays.png for go.
    ArmatureBuilder a(name);
    a.bone("root", "", "", 0, 0)
        .bone("shine", "root", name + "_rays.png", 0, 0, 0)
        .bone("word", "root", frame, 0, 0, 1);
    // The word overshoots to 1.3 at frame 12 and settles to 1 at frame 20, then fades while
    // growing over the last 20 frames. Keys must stay in time order, so frames has to be more than
    // 40; 110 puts them at 0, 12, 20, 90 and 110.
    Key w0 = scl(0, 0.2, 0.2), w1 = scl(12, 1.3, 1.3), w2 = scl(20, 1, 1),
        w3 = scl(frames - 20, 1.05, 1.05), w4 = scl(frames, 1.4, 1.4);
    w0.opacity = 0;
    w3.opacity = 255;
    w4.opacity = 0;
    // The rays turn 20 degrees in the first 20 frames while fading in to 200, then the remaining
    // 70 degrees up to the end while fading out.
    Key s0 = rot(0, 0), s1 = rot(frames, 90);
    s0.opacity = 0;
    Key s2 = fade(20, 200);
    s2.rotation = 20;
    s1.opacity = 0;
    // The shine keys are listed by frame, so s2 at frame 20 comes before s1 at the end.
    a.movement(movement, frames, false, {{"word", {w0, w1, w2, w3, w4}}, {"shine", {s0, s2, s1}}});
    return a;
}

// A lantern spirit: a coloured orb that bobs at rest and flares when its skill is full.
ArmatureBuilder lanternSpirit(const std::string& name, const std::string& full,
                              const std::string& fullOnBoard, int colour) {
    // Frame names are derived from name, so the sheet must contain name_halo.png and
    // name_core.png. The halo has the lower z of the two and lies behind the core.
    ArmatureBuilder a(name);
    a.bone("root", "", "", 0, 0)
        .bone("halo", "root", name + "_halo.png", 0, 0, 0)
        .bone("core", "root", name + "_core.png", 0, 0, 1);
    // At rest the core swells from 0.6 to 0.66 and back once a second; a single key with opacity 0
    // keeps the halo hidden for the whole movement.
    a.movement("idle", 60, true,
               {{"core", {scl(0, 0.6, 0.6), scl(30, 0.66, 0.66), scl(60, 0.6, 0.6)}},
                {"halo", {fade(0, 0)}}});
    // The full state may be needed under two names with the same motion, so it is built by a
    // function of the name. The halo starts and ends on equal keys and the core makes a whole turn
    // of 360 degrees, so the loop has no visible seam.
    auto fullMove = [&](const std::string& m) {
        Key h0 = scl(0, 0.8, 0.8), h1 = scl(20, 1.2, 1.2), h2 = scl(40, 0.8, 0.8);
        h0.opacity = 120;
        h1.opacity = 255;
        h2.opacity = 120;
        a.movement(m, 40, true, {{"core", {rot(0, 0), rot(40, 360)}}, {"halo", {h0, h1, h2}}});
    };
    fullMove(full);
    // An empty second name means that there is no such movement, and none is added.
    if (!fullOnBoard.empty()) fullMove(fullOnBoard);
    (void)colour;
    return a;
}

// Makes a square image with a soft glow in the given colour and a nearly white star on it. The
// colour is captured by value because the painter outlives this call.
ImageDef orb(const std::string& name, Rgb c, int size) {
    return {name, size, size, [c](cairo_t* cr, double w, double h) {
                // Borrows just the painter of a glowImage record; the record itself is a temporary
                // and is not registered.
                glowImage("", int(w), c).paint(cr, w, h);
                starPath(cr, w / 2, h / 2, w * 0.3, w * 0.12, 5);
                cairo_set_source_rgba(cr, 1, 1, 1, 0.85);
                cairo_fill(cr);
            }};
}

// Registers both halves of a skeletal effect: the sheet with its images and the armature file that
// refers to it.
void effect(Generator& gen, const std::string& file, std::vector<ImageDef> frames,
            std::vector<ArmatureBuilder> armatures) {
    // Cuts the 11 characters of ".ExportJson" and appends "0.plist", so res/red.ExportJson gets
    // the sheet res/red0.plist. file must therefore end in exactly that suffix.
    const std::string sheet = file.substr(0, file.size() - 11) + "0.plist";
    gen.sheet(sheet, std::move(frames));
    // The same string goes into the armature file as its sheet, which keeps the two in step.
    gen.text(file, armatureFile({sheet}, armatures));
}

}  // namespace

// Registers textures first, then the particle files, then the skeletal effects. The textures are
// drawn in white, leaving the colour to the start and end colours of each system.
void addEffects(Generator& gen) {
    // Particle textures.
    gen.image("res/particles/dot.png", 32, 32, [](cairo_t* cr, double w, double h) {
        glowImage("", 32, {1, 1, 1}).paint(cr, w, h);
    });
    gen.image("res/particles/star.png", 32, 32, [](cairo_t* cr, double w, double h) {
        starPath(cr, w / 2, h / 2, w / 2 - 1, w * 0.18, 5);
        setColor(cr, {1, 1, 1});
        cairo_fill(cr);
    });
    gen.image("res/particles/spark.png", 32, 32, [](cairo_t* cr, double w, double h) {
        starPath(cr, w / 2, h / 2, w / 2 - 1, 2, 4);
        setColor(cr, {1, 1, 1});
        cairo_fill(cr);
    });
    gen.image("res/particles/flake.png", 32, 32, [](cairo_t* cr, double w, double h) {
        // Three lines through the centre, 60 degrees apart, make the six arms of the flake.
        for (int i = 0; i < 3; ++i) {
            const double a = i * M_PI / 3;
            cairo_move_to(cr, w / 2 - 14 * std::cos(a), h / 2 - 14 * std::sin(a));
            cairo_line_to(cr, w / 2 + 14 * std::cos(a), h / 2 + 14 * std::sin(a));
        }
        setColor(cr, {1, 1, 1});
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    });
    gen.image("res/particles/petal.png", 32, 32, [](cairo_t* cr, double w, double h) {
        heartPath(cr, w / 2, h / 2, 12);
        setColor(cr, {1, 1, 1});
        cairo_fill(cr);
    });
    gen.image("res/particles/smoke.png", 64, 64, [](cairo_t* cr, double w, double h) {
        // The alpha falls from 0.6 in the centre to 0 at half the width. Beyond that a cairo
        // gradient continues its last stop, so painting the whole surface leaves the corners
        // clear.
        cairo_pattern_t* p = cairo_pattern_create_radial(w / 2, h / 2, 0, w / 2, h / 2, w / 2);
        cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 0.6);
        cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0);
        cairo_set_source(cr, p);
        cairo_paint(cr);
        // The context holds its own reference to the pattern, so ours can be released straight
        // after painting.
        cairo_pattern_destroy(p);
    });
    gen.image("res/particles/ribbon.png", 16, 32, [](cairo_t* cr, double w, double h) {
        roundedRect(cr, 2, 2, w - 4, h - 4, 3);
        setColor(cr, {1, 1, 1});
        cairo_fill(cr);
    });

    // Short names for the texture paths keep the table below readable; they must match the paths
    // registered above.
    const std::string D = "res/particles/dot.png", S = "res/particles/star.png",
                      K = "res/particles/spark.png", F = "res/particles/flake.png",
                      P = "res/particles/petal.png", M = "res/particles/smoke.png",
                      R = "res/particles/ribbon.png";
    // One entry per output file. An entry that none of the three helpers fits is written out in
    // full, in the field order of Particle.
    std::vector<Particle> particles{
        burst("res/effect_bubble/boom/boom.plist", S, kYellow, kOrange, 220, 30),
        aura("res/effect_bubble/jineng/jineng.plist", K, kYellow, kWhite, 25, 14, 16),
        aura("res/effect_bubble/Fire/Fire.plist", D, kOrange, kRed, 40, 20, 10),
        aura("res/effect_bubble/Snow/Snow.plist", F, kIce, kBlue, 18, 12, 16),
        aura("res/effect_bubble/paopao03/paopao03.plist", D, kYellow, kWhite, 20, 10, 18),
        burst("res/effect_bubble/PP/PP.plist", D, kPink, kWhite, 160, 20),
        burst("res/effect_bubble/siwang/siwang.plist", M, kPurple, {0.1, 0, 0.1}, 120, 24, 0.9),
        burst("res/effect_bubble/siwang02/siwang02.plist", K, {0.9, 0.3, 1}, kPurple, 240, 20),
        burst("res/effect_bubble/yanhua/yanhua.plist", S, kPink, kYellow, 260, 40, 0.9),
        burst("res/effect_skill/huojian/huojian01.plist", D, kOrange, kRed, 180, 24),
        burst("res/effect_skill/huojian/huojian02.plist", S, kYellow, kWhite, 140, 16),
        burst("res/effect_skill/jiesuo/jiesuo.plist", K, kYellow, kWhite, 200, 26),
        // The animal's stars: a trail that keeps emitting through the 0.5 s wait
        // and the 1 s flight, so it streams behind the star it rides on.
        {"res/effect_skill/jineng02/jineng02.plist",
         S,
         1.8,
         60,
         60,
         0.7,
         0.2,
         40,
         20,
         90,
         180,
         0,
         -20,
         26,
         8,
         6,
         kYellow,
         kWhite,
         1,
         0,
         6,
         6,
         true},
        burst("res/combo_star.plist", S, kYellow, kPink, 240, 36, 0.8),
        burst("res/breakstone.plist", D, kGrey, {0.3, 0.3, 0.3}, 200, 20),
        burst("res/chimney_wind.plist", M, kWhite, kYellow, 120, 16, 0.9),
        burst("res/patch_blue.plist", K, kBlue, kWhite, 260, 30),
        burst("res/chimney.plist", M, kBlue, kWhite, 100, 16, 0.9),
        burst("res/ice.plist", F, kIce, kWhite, 160, 14),
        burst("res/fog.plist", M, kIce, kWhite, 60, 10, 1.0),
        // The whirlwind's gust: bright puffs thrown out over its ring of cells.
        burst("res/wind.plist", D, kWhite, kYellow, 160, 40, 1.0),
        burst("res/effect_minssion/xin.plist", S, kPink, kYellow, 200, 30),
        burst("res/skill_ready_red_star.plist", S, kRed, kYellow, 180, 24),
        burst("res/skill_ready_blue_star.plist", S, kBlue, kWhite, 180, 24),
        burst("res/skill_ready_yellow_star.plist", S, kGreen, kWhite, 180, 24),
        burst("res/skill_ready_purple_star.plist", S, kYellow, kWhite, 180, 24),
        rain("res/coloured_ribbon.plist", R, kPink, kBlue, 2.5, 40, 240),
        rain("res/flying_stars2.plist", S, kYellow, kWhite, -1, 4, 240),
        rain("res/petal.plist", P, kPink, kWhite, -1, 6, 60),
        aura("prop_star.plist", K, kYellow, kWhite, 6, 12, 24),
        aura("res/effect_minssion/COMBO02/combo02.plist", D, kPink, kPurple, 30, 40, 200),
        aura("res/effect_minssion/COMBO/combo.plist", S, kYellow, kPink, 20, 20, 40),
        aura("res/effect_minssion/xxx/xxx.plist", S, kYellow, kWhite, 15, 26, 60),
    };
    // Flattens the spread of the last entry, xxx.plist, to 60 across by 20 up and down, since aura
    // uses one value for both. It goes by position, so an entry appended after that one would
    // receive the change instead.
    particles.back().posVarY = 20;
    for (const auto& p : particles) {
        // One entry is listed without its folder and gets the res/ prefix here; the others already
        // carry their full path.
        std::string file = p.file == "prop_star.plist" ? "res/prop_star.plist" : p.file;
        gen.text(file, particleFile(p));
    }

    // Skeletal effects.
    effect(gen, "res/effect_bubble/Hit/Hit.ExportJson", {orb("hit_glow.png", {1, 1, 0.8}, 64)},
           {flash("Hit", "Hit", "hit_glow.png", 30, false, 0.3, 1.2, 45)});
    effect(gen, "res/effect_bubble/In_use/In_use.ExportJson",
           {{"in_use_ring.png", 64, 64,
             [](cairo_t* cr, double w, double h) {
                 // The arc covers 288 degrees, and the gap of 72 degrees makes the rotation
                 // visible.
                 cairo_arc(cr, w / 2, h / 2, w / 2 - 4, 0, 1.6 * M_PI);
                 cairo_set_source_rgba(cr, 0.5, 1, 0.5, 0.9);
                 cairo_set_line_width(cr, 5);
                 cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
                 cairo_stroke(cr);
             }}},
           {[] {
               // The lambda is called on the spot, which allows an armature to be built step by
               // step inside an argument list. The effects below use the same pattern.
               ArmatureBuilder a("In_use");
               a.bone("root", "", "", 0, 0).bone("ring", "root", "in_use_ring.png", 0, 0);
               // A full turn in 60 frames, one second, ends in the pose it began with, so it loops
               // smoothly.
               a.movement("In_use", 60, true, {{"ring", {rot(0, 0), rot(60, 360)}}});
               return a;
           }()});
    // A looping flash with keys at frames 0, 20 and 40 and scales of 0.6, 1.1 and 1.21.
    effect(gen, "res/effect_minssion/slot/slot.ExportJson",
           {orb("slot_glow.png", {1, 0.8, 0.3}, 48)},
           {flash("slot", "slot", "slot_glow.png", 40, true, 0.6, 1.1, 90)});
    effect(gen, "res/effect_minssion/Selected/Selected.ExportJson",
           // Drawn over the newest level's button: a halo around the ball with a clear
           // middle, so that the level number keeps its contrast.
           {{"selected_ring.png", 110, 110,
             [](cairo_t* cr, double w, double h) {
                 cairo_pattern_t* p =
                     cairo_pattern_create_radial(w / 2, h / 2, 0, w / 2, h / 2, w / 2);
                 // A gradient extends its first stop inwards, so with alpha 0 at 0.64 the middle
                 // stays clear up to about 35 of the 55 pixel radius. The ring is strongest at
                 // 0.72, near 40 pixels, and fades out at the edge.
                 cairo_pattern_add_color_stop_rgba(p, 0.64, 1, 0.8, 0.2, 0);
                 cairo_pattern_add_color_stop_rgba(p, 0.72, 1, 0.8, 0.2, 0.9);
                 cairo_pattern_add_color_stop_rgba(p, 0.82, 1, 0.9, 0.4, 0.55);
                 cairo_pattern_add_color_stop_rgba(p, 1, 1, 0.95, 0.5, 0);
                 cairo_set_source(cr, p);
                 cairo_paint(cr);
                 cairo_pattern_destroy(p);
             }}},
           {flash("Selected", "Selected", "selected_ring.png", 60, true, 0.8, 1.1, 0)});
    // Plays once: the burst grows from 0.2 to 1.5 by frame 30, then to 1.65 while it fades.
    effect(gen, "res/effect_minssion/stars/stars.ExportJson",
           {orb("stars_burst.png", {1, 0.9, 0.3}, 120)},
           {flash("stars", "stars", "stars_burst.png", 60, false, 0.2, 1.5, 120)});
    effect(gen, "res/effect_minssion/start/start.ExportJson",
           {raysImage("start_shine.png", 140, {1, 1, 0.6})},
           {flash("start", "start", "start_shine.png", 90, true, 0.9, 1.1, 180)});
    // The call to wordPop names just the word image; the rays image is found through the armature
    // name go, so the two names must change together.
    effect(gen, "res/effect_minssion/go/go.ExportJson",
           {bannerImage("go_word.png", 260, 140, "GO!", {0.2, 0.7, 0.3}),
            raysImage("go_rays.png", 320, {1, 1, 0.6})},
           {wordPop("go", "go", "go_word.png", 110)});
    effect(gen, "res/effect_minssion/gold/gold.ExportJson",
           {iconImage("gold_coin.png", 36, Icon::Coin, {1, 0.8, 0.2}),
            iconImage("gold_power.png", 40, Icon::Power, {1, 0.85, 0.15})},
           {[] {
               ArmatureBuilder a("gold");
               // Both movements share this one bone, which starts out with the coin image.
               a.bone("root", "", "", 0, 0).bone("icon", "root", "gold_coin.png", 0, 0);
               // Scaling x from 1 through 0 to -1 and back looks like a coin turning about its
               // upright axis.
               Key c = scl(0, 1, 1), c1 = scl(30, -1, 1), c2 = scl(60, 1, 1);
               // display on the first key selects the image for the movement. This is how the same
               // bone shows the coin in gold and the power icon in Physical_strength, so both
               // images must be in the sheet.
               c.display = "gold_coin.png";
               Key p = scl(0, 1, 1), p1 = scl(30, 1.15, 1.15), p2 = scl(60, 1, 1);
               p.display = "gold_power.png";
               a.movement("gold", 60, true, {{"icon", {c, c1, c2}}});
               a.movement("Physical_strength", 60, true, {{"icon", {p, p1, p2}}});
               return a;
           }()});
    effect(gen, "res/effect_minssion/guide_arrow/guide_arrow.ExportJson",
           {glowImage("guide_arrow_glow.png", 80, {1, 0.9, 0.3})},
           {flash("guide_arrow", "guide_arrow", "guide_arrow_glow.png", 40, true, 0.7, 1.1, 0)});
    effect(gen, "res/effect_skill/Lightning/Lightning.ExportJson",
           {{"lightning_bolt.png", 480, 60,
             [](cairo_t* cr, double w, double h) {
                 cairo_move_to(cr, 0, h / 2);
                 // Steps 20 pixels at a time and alternates 18 above and 18 below the middle: x =
                 // 20 gives y = 12, x = 40 gives 48. The last step lands exactly on the right edge
                 // at 480.
                 for (int x = 20; x <= w; x += 20)
                     cairo_line_to(cr, x, h / 2 + ((x / 20) % 2 ? -18 : 18));
                 cairo_set_source_rgba(cr, 0.6, 0.85, 1, 0.8);
                 cairo_set_line_width(cr, 10);
                 // Keeps the zigzag path so that the thin white line is stroked along the middle
                 // of the wide blue one.
                 cairo_stroke_preserve(cr);
                 cairo_set_source_rgba(cr, 1, 1, 1, 1);
                 cairo_set_line_width(cr, 3);
                 cairo_stroke(cr);
             }}},
           {[] {
               ArmatureBuilder a("Lightning");
               a.bone("root", "", "", 0, 0).bone("bolt", "root", "lightning_bolt.png", 0, 0);
               // The bolt shoots out along its length in 20 frames, pulses in thickness between
               // 1.2 and 0.8, and has faded out by frame 90.
               Key k0 = scl(0, 0.1, 1), k1 = scl(20, 1, 1.2), k2 = scl(40, 1, 0.8),
                   k3 = scl(90, 1, 1);
               k0.opacity = 255;
               k3.opacity = 0;
               // The movement name starts with a small letter while the armature is called
               // Lightning; code that plays it must use both as spelled.
               a.movement("lightning", 90, false, {{"bolt", {k0, k1, k2, k3}}});
               return a;
           }()});
    // One row per lantern: output file, armature name, the movement for a full skill, an optional
    // second one, and the bubble code that supplies the colour.
    const struct {
        const char* file;
        const char* name;
        const char* full;
        const char* fullBoard;
        int colour;
    } lanterns[] = {{"res/red.ExportJson", "red", "fire", "", 2},
                    {"res/blue.ExportJson", "blue", "electrification", "electrification_2", 5},
                    {"res/purple.ExportJson", "purple", "ice", "", 4},
                    {"res/yellow.ExportJson", "yellow", "whirlwind", "", 3}};
    for (const auto& l : lanterns) {
        const Rgb c = bubbleColour(l.colour);
        // The image names repeat the _halo.png and _core.png endings that lanternSpirit gives its
        // bones. The core is 30 percent lighter than the halo, so it stands out against it.
        effect(gen, l.file,
               {glowImage(std::string(l.name) + "_halo.png", 90, c),
                orb(std::string(l.name) + "_core.png", lighten(c, 0.3), 56)},
               {lanternSpirit(l.name, l.full, l.fullBoard, l.colour)});
    }
    for (const auto& [name, colour] : std::vector<std::pair<std::string, int>>{
             {"redball", 2}, {"greenball", 4}, {"yellowball", 3}}) {
        // Name, folder, armature, movement and image all derive from the one name, and the colour
        // is a bubble code.
        effect(gen, "res/effect_bubble/" + name + "/" + name + ".ExportJson",
               {orb(name + "_spark.png", bubbleColour(colour), 40)}, {[&] {
                   ArmatureBuilder a(name);
                   a.bone("root", "", "", 0, 0).bone("spark", "root", name + "_spark.png", 0, 0);
                   // Four keys 12 frames apart carry the spark round the centre at a distance of
                   // 18. The fifth repeats the first, which closes the loop after 48 frames, or
                   // 0.8 seconds.
                   a.movement(name, 48, true,
                              {{"spark",
                                {pos(0, 0, 18), pos(12, 18, 0), pos(24, 0, -18), pos(36, -18, 0),
                                 pos(48, 0, 18)}}});
                   return a;
               }()});
    }
    // The loss animation of the lose view and the crying bubble of the continue offers.
    effect(gen, "lose/lose.ExportJson",
           {{"lose_penguin_face.png", 130, 130,
             [](cairo_t* cr, double w, double h) {
                 drawAnimalFace(cr, 0, w / 2, h / 2, w);
                 // Both drops share one path. The line cairo adds between the arcs encloses no
                 // area, so the fill shows two separate circles.
                 cairo_arc(cr, w * 0.33, h * 0.62, 6, 0, 2 * M_PI);
                 cairo_arc(cr, w * 0.67, h * 0.62, 6, 0, 2 * M_PI);
                 cairo_set_source_rgba(cr, 0.4, 0.7, 1, 0.9);
                 cairo_fill(cr);
             }}},
           {[] {
               ArmatureBuilder a("lose");
               a.bone("root", "", "", 0, 0).bone("face", "root", "lose_penguin_face.png", 0, 0);
               // The first and last keys are equal, so the sway repeats without a jump; the middle
               // key gives a position instead of an angle.
               a.movement("lose_penguin", 80, true,
                          {{"face", {rot(0, -8), pos(40, 0, -6), rot(80, -8)}}});
               return a;
           }()});
    effect(gen, "qie/qie.ExportJson",
           {{"qie_bubble.png", 90, 90,
             [](cairo_t* cr, double w, double h) {
                 drawBubble(cr, 5, w / 2, h / 2, w * 0.42);
                 // The text goes over the symbol that drawBubble puts on code 5, and its dark
                 // outline sets it off from the white of that symbol.
                 centeredText(cr, "T_T", w / 2, h * 0.55, 22, {1, 1, 1}, true, {0.1, 0.2, 0.5}, 3);
             }}},
           {[] {
               ArmatureBuilder a("qie");
               a.bone("root", "", "", 0, 0).bone("bubble", "root", "qie_bubble.png", 0, 0);
               // A gentle bob: 12 units away and back in one second, ending where it started.
               a.movement("die_popo_back", 60, true,
                          {{"bubble", {pos(0, 0, 0), pos(30, 0, 12), pos(60, 0, 0)}}});
               return a;
           }()});
    // Title: the logo and the three friends.
    effect(gen, "logo/logo.ExportJson",
           {textImage("logo_word.png", 420, 110, "Glimmerbounce", {1, 0.85, 0.3}, 54),
            raysImage("logo_rays.png", 300, {1, 1, 0.7}),
            {"logo_friends.png", 360, 150,
             [](cairo_t* cr, double w, double h) {
                 // Centres at 0.2, 0.5 and 0.8 of the 360 pixel width are 108 pixels apart, for
                 // animals 0 to 2 at size 120.
                 for (int i = 0; i < 3; ++i) drawAnimalFace(cr, i, w * (0.2 + 0.3 * i), h / 2, 120);
             }}},
           {[] {
               ArmatureBuilder a("logo");
               // Rays, word and friends have z 0, 1 and 2, so the friends are in front. All three
               // bones appear in all four movements below; those not wanted get a single key with
               // opacity 0.
               a.bone("root", "", "", 0, 0)
                   .bone("rays", "root", "logo_rays.png", 0, 0, 0)
                   .bone("word", "root", "logo_word.png", 0, 0, 1)
                   .bone("friends", "root", "logo_friends.png", 0, 0, 2);
               // The word pops in past its size and ends at scale 1, which is where the looping
               // logo2 starts, so the two can follow each other without a jump.
               a.movement("logo1", 60, false,
                          {{"word", {scl(0, 0.1, 0.1), scl(30, 1.2, 1.2), scl(60, 1, 1)}},
                           {"friends", {fade(0, 0)}},
                           {"rays", {fade(0, 0)}}});
               // The word stretches to 1.05 wide and 0.95 high and back, while the rays turn
               // behind it.
               a.movement("logo2", 120, true,
                          {{"word", {scl(0, 1, 1), scl(60, 1.05, 0.95), scl(120, 1, 1)}},
                           {"friends", {fade(0, 0)}},
                           {"rays", {rot(0, 0), rot(120, 60)}}});
               // The friends come in from an offset of -300, overshoot by 20 and end at 0, the
               // starting position of the looping role2.
               a.movement("role1", 60, false,
                          {{"friends", {pos(0, 0, -300), pos(40, 0, 20), pos(60, 0, 0)}},
                           {"word", {fade(0, 0)}},
                           {"rays", {fade(0, 0)}}});
               a.movement("role2", 90, true,
                          {{"friends", {pos(0, 0, 0), pos(45, 0, 10), pos(90, 0, 0)}},
                           {"word", {fade(0, 0)}},
                           {"rays", {fade(0, 0)}}});
               return a;
           }()});
}

}  // namespace assetgen
