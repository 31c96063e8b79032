#pragma once
// How a window is drawn: through SDL's accelerated renderer, or by our own software
// rasteriser straight into SDL's window surface. A software OpenGL (Mesa's llvmpipe under a
// virtual X server) calls itself accelerated, yet costs a dozen threads, tens of megabytes
// and more time than our rasteriser; only a real device is worth its renderer.
#include <string>

#include <SDL.h>

namespace gb {
namespace sdl {

enum class WindowDrawing { Accelerated, SoftwareSurface };

// What the display offers: the name of SDL's accelerated renderer ("" when there is none)
// and, for its OpenGL renderers, the driver's GL_RENDERER string.
struct DisplayRenderer {
    std::string renderer;
    std::string glRenderer;
};

// Whether a GL_RENDERER string names a rasteriser that runs on the CPU.
bool isSoftwareGl(const std::string& glRenderer);
WindowDrawing chooseWindowDrawing(const DisplayRenderer& offered);

// Asks the display, before SDL's video starts in this process: a short-lived child process
// opens its own connection, makes an accelerated renderer on a hidden window and reports it,
// so that a software GL driver never loads here. Once SDL's video runs here (or the child
// fails) it cannot tell and says Accelerated; the renderer made for the window is checked
// again then. The answer is kept for the rest of the run.
WindowDrawing probeWindowDrawing();

// The accelerated renderer SDL made (its GL context current), as chooseWindowDrawing sees it.
DisplayRenderer describeRenderer(SDL_Renderer* renderer);

}  // namespace sdl
}  // namespace gb
