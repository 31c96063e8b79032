// Bitmap fonts (.fnt and page image) and atlas-label strips, rendered from DejaVu Sans
// Bold with an outline so digits and words read on any background.
#include "Content.h"

#include <sstream>

namespace assetgen {

namespace {

void glyph(cairo_t* cr, char c, double cx, double cy, double size, Rgb fill, Rgb outline) {
    const std::string s(1, c);
    centeredText(cr, s, cx, cy, size, fill, true, outline, size * 0.14);
}

// The size at which a glyph with its outline stays inside a cell `width` wide, so that no
// cell of a strip bleeds into its neighbour.
double fittingSize(cairo_t* cr, char c, double size, double width) {
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t e;
    const std::string s(1, c);
    cairo_text_extents(cr, s.c_str(), &e);
    const double inked = e.width + size * 0.14 + 4;
    return inked > width ? size * width / inked : size;
}

// An atlas strip: cells of w x h from `first`, `count` of them in one row.
void atlas(Generator& gen, const std::string& file, int w, int h, char first, int count, Rgb fill,
           Rgb outline) {
    gen.image(file, w * count, h, [=](cairo_t* cr, double, double) {
        for (int i = 0; i < count; ++i) {
            const char c = char(first + i);
            glyph(cr, c, w * i + w / 2.0, h / 2.0, fittingSize(cr, c, h * 0.78, w), fill, outline);
        }
    });
}

// A glyph for running words: its advance box centred in the cell and its foot on the line's
// baseline, so that letters with and without descenders line up.
void wordGlyph(cairo_t* cr, char c, double cellX, double baseline, double cell, double size,
               Rgb fill, Rgb outline) {
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size);
    const std::string s(1, c);
    cairo_text_extents_t e;
    cairo_text_extents(cr, s.c_str(), &e);
    cairo_move_to(cr, cellX + (cell - e.x_advance) / 2, baseline);
    cairo_text_path(cr, s.c_str());
    setColor(cr, outline);
    cairo_set_line_width(cr, size * 0.14);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
    setColor(cr, fill);
    cairo_fill(cr);
}

// `words`: glyphs stand on a common baseline (for text); otherwise each is centred in its
// cell (digits, which have no descenders).
void bmfont(Generator& gen, const std::string& fnt, const std::string& chars, int size, Rgb fill,
            Rgb outline, bool words = false) {
    const int cell = size + size / 3, perRow = 16;
    const int rows = int((chars.size() + perRow - 1) / perRow);
    const std::string png = fnt.substr(0, fnt.size() - 4) + ".png";
    const std::string pngBase = png.substr(png.find_last_of('/') + 1);
    gen.image(png, cell * perRow, cell * rows, [=](cairo_t* cr, double, double) {
        for (size_t i = 0; i < chars.size(); ++i)
            if (chars[i] == ' ')
                continue;
            else if (words)
                wordGlyph(cr, chars[i], double((i % perRow) * cell),
                          (i / perRow) * cell + cell * 0.74, cell, size, fill, outline);
            else
                glyph(cr, chars[i], (i % perRow) * cell + cell / 2.0,
                      (i / perRow) * cell + cell / 2.0, size, fill, outline);
    });
    // Advances come from the font's own metrics.
    SurfacePtr probe = makeSurface(4, 4);
    cairo_t* cr = cairo_create(probe.get());
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size);
    std::ostringstream out;
    out << "info face=\"DejaVu Sans Bold\" size=" << size << "\n"
        << "common lineHeight=" << cell << " base=" << int(cell * 0.8)
        << " scaleW=" << cell * perRow << " scaleH=" << cell * rows << " pages=1\n"
        << "page id=0 file=\"" << pngBase << "\"\n"
        << "chars count=" << chars.size() << "\n";
    for (size_t i = 0; i < chars.size(); ++i) {
        cairo_text_extents_t e;
        const std::string s(1, chars[i]);
        cairo_text_extents(cr, s.c_str(), &e);
        // Words keep their letters close; digits get room for their rims.
        const int advance = int(e.x_advance + size * (words ? 0.04 : 0.12) + 0.5);
        out << "char id=" << int(static_cast<unsigned char>(chars[i]))
            << " x=" << (i % perRow) * cell << " y=" << (i / perRow) * cell << " width=" << cell
            << " height=" << cell << " xoffset=" << (advance - cell) / 2
            << " yoffset=0 xadvance=" << advance << " page=0\n";
    }
    out << "kernings count=0\n";
    cairo_destroy(cr);
    gen.text(fnt, out.str());
}

}  // namespace

void addFonts(Generator& gen) {
    // Score pop-ups: yellow from '/', so a leading '/' draws the first cell (a plus sign).
    gen.image("res/font_score_yellow.png", 30 * 11, 40, [](cairo_t* cr, double, double) {
        for (int i = 0; i < 11; ++i)
            glyph(cr, i == 0 ? '+' : char('0' + i - 1), 30 * i + 15, 20, 32, {1, 0.85, 0.15},
                  {0.55, 0.25, 0});
    });
    atlas(gen, "res/font_score_small.png", 20, 26, '0', 10, {1, 1, 1}, {0.2, 0.3, 0.6});
    atlas(gen, "res/combo_number.png", 78, 100, '0', 10, {1, 0.55, 0.8}, {0.45, 0.05, 0.3});
    // Layout atlas labels: from '%' so percentages and digits share one strip.
    atlas(gen, "res/fonts/atlas_number.png", 24, 32, '%', 21, {1, 1, 1}, {0.35, 0.2, 0.05});
    const std::string digits = "0123456789/:+-%().x ";
    bmfont(gen, "res/fonts/number_white.fnt", digits, 24, {1, 1, 1}, {0.25, 0.2, 0.35});
    // Dark digits with a light rim, for numbers on the cream panels.
    bmfont(gen, "res/fonts/number_ink.fnt", digits, 24, {0.42, 0.22, 0.06}, {1, 0.97, 0.86});
    bmfont(gen, "res/last_bubble_font.fnt", digits, 30, {1, 0.95, 0.55}, {0.45, 0.25, 0.05});
    // Words on the cream panels, in the ink of the panels' numbers.
    std::string printable;
    for (char c = ' '; c <= '~'; ++c) printable += c;
    bmfont(gen, "res/fonts/text_ink.fnt", printable, 18, {0.42, 0.22, 0.06}, {1, 0.97, 0.86}, true);
}

}  // namespace assetgen
