#pragma once
// Headless runs drawn by a chosen renderer (`--renderer`): every frame is drawn, not only
// counted, and a screenshot draws the running scene once more into that renderer and writes
// what it drew. The default headless drawing (counted frames) is installHeadlessDrawing().
#include <string>

#include "backends/RendererChoice.h"

namespace gb {

// Makes the renderer at the director's frame size and hands it to the director, with the
// dump section and the screenshot handler; OpenGL ES 2 through a headless EGL context, whose
// loss scripts can play (DrawingContext). False with the reason when it cannot be made.
bool installHeadlessRenderer(RendererChoice choice, std::string& error);
// Takes it from the director and frees it, the context last. After the game has stopped.
void removeHeadlessRenderer();

}  // namespace gb
