#pragma once
// Which renderer draws the frames: `--renderer` or GB_RENDERER. The default keeps each run
// as it has always been drawn: a window by SDL's renderer on a real graphics device, else by
// our rasteriser into its surface; a headless run counts its frames without drawing them.
#include <string>

namespace gb {

enum class RendererChoice { Default, Gles, Software, Sdl };

// "gles", "software", "sdl"; false for anything else.
bool parseRendererChoice(const std::string& name, RendererChoice& out);
const char* rendererChoiceName(RendererChoice choice);

}  // namespace gb
