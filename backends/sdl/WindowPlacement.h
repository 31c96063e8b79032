#pragma once
// Where the window was: its size, position and fullscreen, kept in the settings store
// between runs. A position is only used while it lies on a display that still exists
// (a monitor unplugged since takes its windows with it), and a size is shrunk to fit
// the display the window opens on.
#include <vector>

#include <SDL.h>

namespace gb {
class SettingsStore;

namespace sdl {

struct WindowPlacement {
    int width = 0, height = 0;  // 0: none remembered
    bool hasPosition = false;
    int x = 0, y = 0;
    bool fullscreen = false;

    static WindowPlacement load(const SettingsStore& store);
    void save(SettingsStore& store) const;

    // Keeps the window reachable on `displays` (their usable bounds): drops a position
    // whose title bar would lie on none of them, and shrinks a size larger than the
    // display it opens on. `minWidth`/`minHeight`: the smallest window allowed.
    void fitTo(const std::vector<SDL_Rect>& displays, int minWidth, int minHeight);
};

// The usable bounds of every display SDL sees.
std::vector<SDL_Rect> usableDisplayBounds();

}  // namespace sdl
}  // namespace gb
