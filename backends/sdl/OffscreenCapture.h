#pragma once
// Drawing for headless runs: frames go through a counting renderer (for the dump's
// "render" section), and a screenshot draws the running scene once more into memory
// (SoftwareRenderer) at the frame size and writes it as PNG.
#include <string>

namespace gb {
namespace sdl {

// Installs the counting renderer, the screenshot handler and the dump section.
// Call after the director's frame size is set.
void installHeadlessDrawing();
// Draws the running scene offscreen at the director's frame size into `file`.
bool captureRunningScene(const std::string& file);

}  // namespace sdl
}  // namespace gb
