#pragma once
// Drawing helpers shared by every art module. All art is vector-drawn with cairo so the
// same code renders identical pixels on every run.
#include <cairo.h>

#include <functional>
#include <memory>
#include <string>

namespace assetgen {

struct Rgb {
    double r, g, b;
};

Rgb hsv(double hueDegrees, double saturation, double value);
Rgb mix(Rgb a, Rgb b, double t);
Rgb lighten(Rgb c, double t);  // towards white
Rgb darken(Rgb c, double t);   // towards black

void setColor(cairo_t* cr, Rgb c, double alpha = 1.0);

using SurfacePtr = std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)>;
SurfacePtr makeSurface(int width, int height);

using Painter = std::function<void(cairo_t* cr, double width, double height)>;
SurfacePtr render(int width, int height, const Painter& paint);

// Shapes (paths only unless the name says fill/stroke).
void roundedRect(cairo_t* cr, double x, double y, double w, double h, double radius);
void starPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points,
              double rotationDegrees = -90);
void heartPath(cairo_t* cr, double cx, double cy, double size);
void polygonPath(cairo_t* cr, double cx, double cy, double radius, int sides,
                 double rotationDegrees = -90);

// A glossy sphere of the given colour filling a circle.
void glossyBall(cairo_t* cr, double cx, double cy, double radius, Rgb base);
// A glossy rounded panel with a darker rim.
void glossyPanel(cairo_t* cr, double x, double y, double w, double h, double radius, Rgb base,
                 double rim = 4);
void fillWithOutline(cairo_t* cr, Rgb fill, Rgb outline, double lineWidth);

// Centred text in DejaVu Sans; returns the width drawn.
double centeredText(cairo_t* cr, const std::string& text, double cx, double cy, double size,
                    Rgb fill, bool bold = true, Rgb outline = {0, 0, 0}, double outlineWidth = 0);

bool writePng(cairo_surface_t* surface, const std::string& path);
bool writeJpeg(cairo_surface_t* surface, const std::string& path);
// The JPEG encoder is loaded on its first use, which is not safe from several threads at
// once: call this before the worker threads start.
void loadImageEncoders();

}  // namespace assetgen
