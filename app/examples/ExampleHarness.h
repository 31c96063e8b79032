#pragma once
// What every example shares: command-line options, the asset root, the director set to
// the 480 x 800 design, and either a window or a headless run of whole 1/60 s frames
// that ends with a screenshot.
//
//   example_x [--assets DIR] [--headless] [--frames N] [--screenshot FILE.png]
//
// In a window, --frames N closes it after N frames (and --screenshot then writes the
// last one); without it the window stays until it is closed.
#include <functional>
#include <string>

namespace gb {
class Scene;
}

struct ExampleOptions {
    std::string assetRoot;  // GB_ASSET_DIR of the build unless --assets says otherwise
    bool headless = false;
    int frames = -1;  // -1: headless runs 120 frames, a window runs until closed
    std::string screenshot;
    bool openAudio = false;  // a window plays sound through the SDL mixer
};

// Parses the options, prepares the engine, runs `makeScene()` as the first scene and
// plays it. The exit status: 0, or 2 for bad options, a missing window or a failed
// screenshot.
int runExample(int argc, char** argv, const char* name, ExampleOptions defaults,
               const std::function<gb::Scene*()>& makeScene);
