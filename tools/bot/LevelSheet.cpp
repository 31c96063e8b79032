/*
 * Lays out saved level screens as a grid of shrunken, labelled tiles and writes it as one PNG. A
 * first pass loads the pictures and finds the tile size, which fixes the size of the sheet; a
 * second pass draws them. It fails with an error text when there is nothing to draw, when no
 * screen can be read or when the file cannot be written.
 */
#include "LevelSheet.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kColumns = 10;
constexpr double kScale = 1.0 / 3.0;
constexpr int kGap = 8;
constexpr int kLabelHeight = 22;

}  // namespace

bool drawLevelSheet(const std::vector<std::pair<int, std::string>>& screens,
                    const std::string& file, std::string& error) {
    if (screens.empty()) {
        error = "no level to draw";
        return false;
    }
    std::vector<cairo_surface_t*> images;
    int tileW = 0, tileH = 0;
    for (const auto& [level, png] : screens) {
        cairo_surface_t* s = cairo_image_surface_create_from_png(png.c_str());
        // cairo reports a failed load through the surface's status, not a null pointer, and even
        // the failed surface has to be destroyed. The null put in its place keeps images and
        // screens in step by index.
        if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
            cairo_surface_destroy(s);
            s = nullptr;
        } else {
            // Tiles take the largest width and height found, so screens of different sizes do not
            // overlap. A picture 640 wide gives round(640 / 3) = 213.
            tileW = std::max(
                tileW, static_cast<int>(std::lround(cairo_image_surface_get_width(s) * kScale)));
            tileH = std::max(
                tileH, static_cast<int>(std::lround(cairo_image_surface_get_height(s) * kScale)));
        }
        images.push_back(s);
    }
    if (tileW == 0) {
        error = "no level screen could be read";
        return false;
    }
    const int columns = std::min(kColumns, static_cast<int>(screens.size()));
    // Division rounded up: 23 screens in 10 columns give (23 + 9) / 10 = 3 rows.
    const int rows = (static_cast<int>(screens.size()) + columns - 1) / columns;
    const int width = kGap + columns * (tileW + kGap);
    const int height = kGap + rows * (tileH + kLabelHeight + kGap);
    cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    cairo_t* cr = cairo_create(sheet);
    cairo_set_source_rgb(cr, 0.18, 0.18, 0.2);
    cairo_paint(cr);
    cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, 16);
    for (size_t i = 0; i < screens.size(); ++i) {
        const double x = kGap + static_cast<double>(i % columns) * (tileW + kGap);
        const double y = kGap + static_cast<double>(i / columns) * (tileH + kLabelHeight + kGap);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_move_to(cr, x + 2, y + 16);
        cairo_show_text(cr, ("Level " + std::to_string(screens[i].first)).c_str());
        // A screen that could not be read keeps its place and label above an empty tile.
        if (!images[i]) continue;
        // The shift and scale apply to this picture only; without the restore they would pile up
        // from tile to tile.
        cairo_save(cr);
        cairo_translate(cr, x, y + kLabelHeight);
        cairo_scale(cr, kScale, kScale);
        cairo_set_source_surface(cr, images[i], 0, 0);
        cairo_paint(cr);
        cairo_restore(cr);
        cairo_surface_destroy(images[i]);
    }
    cairo_destroy(cr);
    const cairo_status_t status = cairo_surface_write_to_png(sheet, file.c_str());
    cairo_surface_destroy(sheet);
    if (status != CAIRO_STATUS_SUCCESS) {
        error = "cannot write " + file;
        return false;
    }
    return true;
}
