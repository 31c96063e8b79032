/*
 * Maps renderer names to choices and back.
 */
#include "backends/RendererChoice.h"

namespace gb {

// Matching is exact and case-sensitive, and out is untouched on failure. "default" is refused,
// although rendererChoiceName() returns it, so that name does not survive the round trip.
bool parseRendererChoice(const std::string& name, RendererChoice& out) {
    if (name == "gles")
        out = RendererChoice::Gles;
    else if (name == "software")
        out = RendererChoice::Software;
    else if (name == "sdl")
        out = RendererChoice::Sdl;
    else
        return false;
    return true;
}

const char* rendererChoiceName(RendererChoice choice) {
    switch (choice) {
        case RendererChoice::Gles:
            return "gles";
        case RendererChoice::Software:
            return "software";
        case RendererChoice::Sdl:
            return "sdl";
        case RendererChoice::Default:
            break;
    }
    return "default";
}

}  // namespace gb
