/*
 * Puts the contents of an asset tree on one large PNG page for looking over. writeContactSheet
 * opens the tree for the engine, gathers screens, poses, image files and sprite frames as labelled
 * views in sections, and adds up the section heights to size the page. The page painter then walks
 * the same sections and hands each view to drawCell. Section supplies the sizes for both passes,
 * so measuring and drawing agree. Images that cannot be loaded are left out.
 */
#include "ContactSheet.h"

#include "EngineViews.h"

#include "backends/sdl/SdlCodecs.h"
#include "engine/render/Image.h"
#include "engine/sprites/SpriteSheetParser.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace assetgen {

namespace {

namespace fs = std::filesystem;

// Returns an empty pointer when loading or conversion fails, and callers must test for it. The SDL
// surface is freed on both paths, once its pixels have been converted.
SurfacePtr loadImage(const std::string& path) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    gb::Image pixels;
    const bool ok = loaded && gb::sdl::imageFromSurface(loaded, pixels);
    if (loaded) SDL_FreeSurface(loaded);
    if (!ok) return SurfacePtr(nullptr, cairo_surface_destroy);
    return surfaceFromRgba(pixels.pixels.data(), pixels.width, pixels.height, pixels.width * 4);
}

// Shifting the source by -x, -y brings its pixel x, y to the corner of the new surface; parts
// beyond the source stay transparent.
SurfacePtr crop(cairo_surface_t* from, int x, int y, int w, int h) {
    return render(w, h, [&](cairo_t* cr, double, double) {
        cairo_set_source_surface(cr, from, -x, -y);
        cairo_paint(cr);
    });
}

// Every image file, and every frame of every sprite sheet cut out of its sheet image.
std::vector<View> imagesAndFrames(const std::string& root) {
    std::vector<fs::path> files;
    for (const auto& e : fs::recursive_directory_iterator(root))
        if (e.is_regular_file()) files.push_back(e.path());
    // Directory iteration has no fixed order; sorting keeps the page layout the same from run to
    // run.
    std::sort(files.begin(), files.end());
    std::vector<View> items;
    for (const auto& path : files) {
        const std::string rel = fs::relative(path, root).string();
        const std::string ext = path.extension().string();
        if (ext == ".png" || ext == ".jpg") {
            View it{rel};
            it.image = loadImage(path.string());
            if (it.image) items.push_back(std::move(it));
        } else if (ext == ".plist") {
            std::ifstream in(path);
            std::stringstream ss;
            ss << in.rdbuf();
            gb::SpriteSheetData sheetData;
            std::string error;
            // Particle files are property lists too, without frames.
            if (ss.str().find("<key>frames</key>") == std::string::npos ||
                !gb::parseSpriteSheet(ss.str(), sheetData, error))
                continue;
            // A sheet that names no texture falls back to its own name, so spray.plist looks for
            // spray.png in the same folder.
            const std::string texture = sheetData.textureFileName.empty()
                                            ? path.stem().string() + ".png"
                                            : sheetData.textureFileName;
            SurfacePtr sheet = loadImage((path.parent_path() / texture).string());
            if (!sheet) continue;
            for (const auto& f : sheetData.frames) {
                View it{f.name + "  [" + rel + "]"};
                it.image = crop(sheet.get(), int(f.rect.origin.x), int(f.rect.origin.y),
                                int(f.rect.size.width), int(f.rect.size.height));
                items.push_back(std::move(it));
            }
        }
    }
    return items;
}

// Layout of one titled grid. Rows are rounded up: 25 items in 12 columns give (25 + 11) / 12 = 3.
// With thumbH 140 a cell is 140 + 12 + 22 = 174 high, so the section takes 36 + 3 * 174 = 558. An
// empty section still reserves one row.
struct Section {
    std::string title;
    std::vector<View> items;
    int cellW, thumbH, columns;
    int labelLines() const { return 2; }
    int cellH() const { return thumbH + 12 + labelLines() * 11; }
    int height() const {
        const int rows = int((items.size() + columns - 1) / columns);
        return 36 + std::max(1, rows) * cellH();
    }
};

// Needs an item with an image, since the surface is used without a test.
void drawCell(cairo_t* cr, const View& item, double x, double y, int cellW, int thumbH) {
    // A checkerboard shows transparency.
    for (int cy = 0; cy < thumbH; cy += 10)
        for (int cx = 0; cx < cellW - 10; cx += 10) {
            const bool dark = ((cx + cy) / 10) % 2;
            cairo_set_source_rgb(cr, dark ? 0.3 : 0.36, dark ? 0.3 : 0.36, dark ? 0.33 : 0.4);
            cairo_rectangle(cr, x + 5 + cx, y + 5 + cy, std::min(10, cellW - 10 - cx),
                            std::min(10, thumbH - cy));
            cairo_fill(cr);
        }
    cairo_surface_t* img = item.image.get();
    const double iw = cairo_image_surface_get_width(img), ih = cairo_image_surface_get_height(img);
    // Fits the image into the cell but never enlarges it. In a 200 by 140 cell a 400 by 100 image
    // gets min(1, 0.475, 1.4) = 0.475, while a 48 by 48 sprite keeps its size.
    const double k = std::min({1.0, (cellW - 10) / iw, thumbH / ih});
    cairo_save(cr);
    cairo_translate(cr, x + 5 + (cellW - 10 - iw * k) / 2, y + 5 + (thumbH - ih * k) / 2);
    cairo_scale(cr, k, k);
    cairo_set_source_surface(cr, img, 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
    // Names stay inside their own cell.
    cairo_save(cr);
    cairo_rectangle(cr, x, y + thumbH + 5, cellW - 4, 30);
    cairo_clip(cr);
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, 9);
    cairo_set_source_rgb(cr, 0.95, 0.95, 0.95);
    // Allows about 5 pixels per character: a cell 200 wide takes 40 on a line and 80 in its two
    // lines. Longer labels are cut, and the clip catches wide glyphs.
    const size_t perLine = size_t(cellW / 5);
    for (size_t line = 0; line < 2 && line * perLine < item.label.size(); ++line) {
        cairo_move_to(cr, x + 5, y + thumbH + 17 + double(line) * 11);
        cairo_show_text(cr, item.label.substr(line * perLine, perLine).c_str());
    }
    cairo_restore(cr);
}

}  // namespace

bool writeContactSheet(const std::string& root, const std::string& outputPng) {
    if (!fs::is_directory(root)) {
        std::fprintf(stderr, "contact sheet: no asset tree at %s\n", root.c_str());
        return false;
    }
    // Comes before drawScreens and drawPoses, which draw from this tree; without a drawing target
    // no page is written.
    if (!openTreeForEngine(root)) {
        std::fprintf(stderr, "contact sheet: no offscreen drawing target\n");
        return false;
    }
    std::vector<Section> sections;
    sections.push_back(
        {"Screens and popups (layouts as the game draws them)", drawScreens(root), 300, 500, 8});
    sections.push_back(
        {"Figures and effects (every movement, assembled)", drawPoses(root), 200, 200, 12});
    sections.push_back({"Images and sprite frames", imagesAndFrames(root), 200, 140, 12});
    // Each section's columns times cellW has to fit this width: 8 * 300 and 12 * 200 both give
    // 2400.
    const int width = 2400;
    // The strip for the page title; the painter's top starts at the same 40, and the two must
    // change together.
    int height = 40;
    size_t count = 0;
    // The surface cannot grow while it is painted, so the full height is added up first.
    for (const auto& s : sections) {
        height += s.height();
        count += s.items.size();
    }
    SurfacePtr page = render(width, height, [&](cairo_t* cr, double w, double) {
        cairo_set_source_rgb(cr, 0.16, 0.17, 0.2);
        cairo_paint(cr);
        char title[128];
        std::snprintf(title, sizeof title, "Glimmerbounce assets: %zu views, images and frames",
                      count);
        centeredText(cr, title, w / 2, 20, 20, {1, 1, 1}, true);
        double top = 40;
        for (const auto& s : sections) {
            cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL,
                                   CAIRO_FONT_WEIGHT_BOLD);
            cairo_set_font_size(cr, 18);
            cairo_set_source_rgb(cr, 1, 0.85, 0.4);
            cairo_move_to(cr, 8, top + 24);
            cairo_show_text(cr, (s.title + " - " + std::to_string(s.items.size())).c_str());
            for (size_t i = 0; i < s.items.size(); ++i)
                drawCell(cr, s.items[i], double(i % s.columns) * s.cellW,
                         top + 36 + double(i / s.columns) * s.cellH(), s.cellW, s.thumbH);
            // Advances by the same height() that sized the page, so the last section ends at the
            // bottom edge.
            top += s.height();
        }
    });
    const bool ok = writePng(page.get(), outputPng);
    std::printf("contact sheet: %zu views, images and frames -> %s\n", count, outputPng.c_str());
    return ok;
}

}  // namespace assetgen
