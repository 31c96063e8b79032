#include "DesktopLoop.h"

// The window, the real-time loop and the SDL input come with the renderer.
bool desktopAvailable() {
    return false;
}

int runDesktop(const RunOptions&) {
    return 2;
}
