#pragma once
// Whole screens and assembled figures as the game draws them: the engine's own layout
// reader and armature player render each into an offscreen target.
#include "Canvas.h"

#include <string>
#include <vector>

namespace assetgen {

struct View {
    std::string label;
    SurfacePtr image{nullptr, cairo_surface_destroy};
};

// Opens the tree under root for the engine (resource roots, search paths, codecs).
bool openTreeForEngine(const std::string& root);

// Every layout file of the tree, drawn at the design size.
std::vector<View> drawScreens(const std::string& root);
// Every movement of every armature of the tree, posed part way through and cropped.
std::vector<View> drawPoses(const std::string& root);

// A cairo surface holding the given straight-alpha RGBA pixels.
SurfacePtr surfaceFromRgba(const unsigned char* rgba, int width, int height, int stride);

}  // namespace assetgen
