/*
 * Provides the colour arithmetic, cairo shapes and image writers that the art is drawn and saved
 * with. A painter runs inside render, which owns the context and returns the finished surface for
 * writePng or writeJpeg. Path builders such as starPath only extend the current path, so the
 * caller must fill or stroke it; fillWithOutline, the glossy shapes and centeredText paint and use
 * the path up. Colours, line widths and joins set on the way stay on the context.
 */
#include "Canvas.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace assetgen {

// The double fmod brings any angle, negative ones too, into 0 to 360 before it is split into six
// sectors. For -30 that gives 330, so h = 5.5, sector 5 and f = 0.5. Saturation and value are not
// clamped.
Rgb hsv(double h, double s, double v) {
    h = std::fmod(std::fmod(h, 360.0) + 360.0, 360.0) / 60.0;
    const int i = static_cast<int>(h);
    const double f = h - i, p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
    switch (i) {
        case 0:
            return {v, t, p};
        case 1:
            return {q, v, p};
        case 2:
            return {p, v, t};
        case 3:
            return {p, q, v};
        case 4:
            return {t, p, v};
        default:
            return {v, p, q};
    }
}

// Linear per channel: t = 0 gives a and t = 1 gives b. darken(c, 0.6) therefore keeps 40% of each
// channel.
Rgb mix(Rgb a, Rgb b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}
Rgb lighten(Rgb c, double t) {
    return mix(c, {1, 1, 1}, t);
}
Rgb darken(Rgb c, double t) {
    return mix(c, {0, 0, 0}, t);
}

void setColor(cairo_t* cr, Rgb c, double alpha) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha);
}

SurfacePtr makeSurface(int width, int height) {
    return SurfacePtr(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height),
                      cairo_surface_destroy);
}

SurfacePtr render(int width, int height, const Painter& paint) {
    SurfacePtr surface = makeSurface(width, height);
    cairo_t* cr = cairo_create(surface.get());
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_GOOD);
    paint(cr, width, height);
    cairo_destroy(cr);
    // Finishes pending drawing, which cairo requires before the pixels are read directly, as
    // writeJpeg does.
    cairo_surface_flush(surface.get());
    return surface;
}

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    // A radius above half the shorter side would make the corner arcs overlap: a 20 by 10 box
    // asked for 8 gets 5.
    r = std::min({r, w / 2, h / 2});
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

// Places 2 * points corners, alternately on the outer and inner radius and 180 / points degrees
// apart, so 36 degrees for five points. The first line_to after new_sub_path acts as a move_to,
// which keeps the star unconnected to earlier paths.
void starPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points,
              double rot) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < points * 2; ++i) {
        const double a = (rot + i * 180.0 / points) * M_PI / 180.0;
        const double r = (i % 2) ? inner : outer;
        cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(cr);
}

void heartPath(cairo_t* cr, double cx, double cy, double s) {
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx, cy + s * 0.9);
    cairo_curve_to(cr, cx - s * 1.3, cy + s * 0.1, cx - s * 0.9, cy - s * 1.0, cx, cy - s * 0.35);
    cairo_curve_to(cr, cx + s * 0.9, cy - s * 1.0, cx + s * 1.3, cy + s * 0.1, cx, cy + s * 0.9);
    cairo_close_path(cr);
}

void polygonPath(cairo_t* cr, double cx, double cy, double radius, int sides, double rot) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < sides; ++i) {
        const double a = (rot + i * 360.0 / sides) * M_PI / 180.0;
        cairo_line_to(cr, cx + radius * std::cos(a), cy + radius * std::sin(a));
    }
    cairo_close_path(cr);
}

void glossyBall(cairo_t* cr, double cx, double cy, double r, Rgb base) {
    cairo_pattern_t* body =
        cairo_pattern_create_radial(cx - r * 0.35, cy - r * 0.4, r * 0.1, cx, cy, r);
    const Rgb hi = lighten(base, 0.55), lo = darken(base, 0.45);
    cairo_pattern_add_color_stop_rgb(body, 0, hi.r, hi.g, hi.b);
    cairo_pattern_add_color_stop_rgb(body, 0.55, base.r, base.g, base.b);
    cairo_pattern_add_color_stop_rgb(body, 1, lo.r, lo.g, lo.b);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    cairo_set_source(cr, body);
    cairo_fill_preserve(cr);
    // The context holds its own reference to the pattern, so this one can be released while the
    // source is still set.
    cairo_pattern_destroy(body);
    setColor(cr, darken(base, 0.6), 0.9);
    cairo_set_line_width(cr, std::max(1.0, r * 0.06));
    cairo_stroke(cr);
    // Specular highlight.
    cairo_save(cr);
    // The scaled unit circle becomes a flat ellipse. cairo stores path points already transformed,
    // so restoring the matrix before the fill leaves the shape as it is.
    cairo_translate(cr, cx - r * 0.38, cy - r * 0.45);
    cairo_scale(cr, r * 0.32, r * 0.2);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.75);
    cairo_fill(cr);
}

void glossyPanel(cairo_t* cr, double x, double y, double w, double h, double radius, Rgb base,
                 double rim) {
    roundedRect(cr, x, y, w, h, radius);
    setColor(cr, darken(base, 0.45));
    cairo_fill(cr);
    roundedRect(cr, x + rim, y + rim, w - 2 * rim, h - 2 * rim, std::max(1.0, radius - rim));
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y, 0, y + h);
    const Rgb hi = lighten(base, 0.35), lo = darken(base, 0.15);
    cairo_pattern_add_color_stop_rgb(p, 0, hi.r, hi.g, hi.b);
    cairo_pattern_add_color_stop_rgb(p, 1, lo.r, lo.g, lo.b);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    // The sheen starts 1.5 rim down, and the cap h - 3 * rim makes it end at least 1.5 rim above
    // the bottom. With rim 4 and h = 16 that gives 4 instead of 5.6.
    roundedRect(cr, x + rim * 2, y + rim * 1.5, w - 4 * rim, std::min(h * 0.35, h - 3 * rim),
                std::max(1.0, radius - rim * 2));
    cairo_set_source_rgba(cr, 1, 1, 1, 0.22);
    cairo_fill(cr);
}

// Filling first lets the whole stroke show, with its inner half lying over the fill. The path is
// used up afterwards.
void fillWithOutline(cairo_t* cr, Rgb fill, Rgb outline, double lineWidth) {
    setColor(cr, fill);
    cairo_fill_preserve(cr);
    setColor(cr, outline);
    cairo_set_line_width(cr, lineWidth);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

// Centres the ink box of the glyphs, not their advance or baseline, so a lone "?" sits in the
// middle. The returned width leaves out the outline.
double centeredText(cairo_t* cr, const std::string& text, double cx, double cy, double size,
                    Rgb fill, bool bold, Rgb outline, double outlineWidth) {
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL,
                           bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, text.c_str(), &ext);
    cairo_move_to(cr, cx - ext.width / 2 - ext.x_bearing, cy - ext.height / 2 - ext.y_bearing);
    cairo_text_path(cr, text.c_str());
    // The fill comes later and covers the inner half of this stroke, so an outline width of 2
    // shows as 1 pixel.
    if (outlineWidth > 0) {
        setColor(cr, outline);
        cairo_set_line_width(cr, outlineWidth);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(cr);
    }
    setColor(cr, fill);
    cairo_fill(cr);
    return ext.width;
}

bool writePng(cairo_surface_t* surface, const std::string& path) {
    return cairo_surface_write_to_png(surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
}

bool writeJpeg(cairo_surface_t* surface, const std::string& path) {
    // Backgrounds are opaque; flatten onto black and hand the pixels to the JPEG encoder.
    const int w = cairo_image_surface_get_width(surface);
    const int h = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    SDL_Surface* rgb = SDL_CreateRGBSurfaceWithFormat(0, w, h, 24, SDL_PIXELFORMAT_RGB24);
    if (!rgb) return false;
    const unsigned char* src = cairo_image_surface_get_data(surface);
    for (int y = 0; y < h; ++y) {
        // ARGB32 pixels are native 32-bit words, so shifts find the channels on any byte order.
        // Colours are premultiplied, so ignoring alpha equals painting on black: half-transparent
        // white, 0x80808080, becomes grey 128.
        const uint32_t* row = reinterpret_cast<const uint32_t*>(src + y * stride);
        // Rows may be padded, so each side steps by its own stride or pitch instead of by w times
        // the pixel size.
        unsigned char* dst = static_cast<unsigned char*>(rgb->pixels) + y * rgb->pitch;
        for (int x = 0; x < w; ++x) {
            dst[x * 3 + 0] = (row[x] >> 16) & 0xff;
            dst[x * 3 + 1] = (row[x] >> 8) & 0xff;
            dst[x * 3 + 2] = row[x] & 0xff;
        }
    }
    const bool ok = IMG_SaveJPG(rgb, path.c_str(), 90) == 0;
    SDL_FreeSurface(rgb);
    return ok;
}

void loadImageEncoders() {
    IMG_Init(IMG_INIT_JPG);
}

}  // namespace assetgen
