/*
 * Carries a window's size, position and fullscreen flag through the settings store and corrects
 * them against the displays attached now. load() fills the struct, fitTo() adjusts it in place
 * against rectangles such as usableDisplayBounds() returns, and save() writes it back. Zero width
 * and height stand for no size, and x and y count only while hasPosition is set.
 */
#include "backends/sdl/WindowPlacement.h"

#include <algorithm>

#include "engine/storage/SettingsStore.h"

namespace gb {
namespace sdl {
namespace {

const char* const kWidthKey = "WINDOW_WIDTH";
const char* const kHeightKey = "WINDOW_HEIGHT";
const char* const kXKey = "WINDOW_X";
const char* const kYKey = "WINDOW_Y";
const char* const kFullscreenKey = "WINDOW_FULLSCREEN";

// How much of the window's top edge must lie on a display for the player to grab it.
constexpr int kGrabWidth = 64;
constexpr int kGrabHeight = 24;

// Strict comparisons, so rectangles that merely touch do not overlap: a strip starting at x 1920
// is off a display spanning 0 to 1920.
bool overlaps(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

}  // namespace

WindowPlacement WindowPlacement::load(const SettingsStore& store) {
    WindowPlacement p;
    p.width = store.getInt(kWidthKey, 0);
    p.height = store.getInt(kHeightKey, 0);
    // A size is whole or absent: 800 by 0 becomes 0 by 0.
    if (p.width <= 0 || p.height <= 0) p.width = p.height = 0;
    p.hasPosition = store.hasKey(kXKey) && store.hasKey(kYKey);
    p.x = store.getInt(kXKey, 0);
    p.y = store.getInt(kYKey, 0);
    p.fullscreen = store.getBool(kFullscreenKey, false);
    return p;
}

void WindowPlacement::save(SettingsStore& store) const {
    // What is absent is skipped, not erased: a size or position saved earlier stays in the store.
    if (width > 0 && height > 0) {
        store.setInt(kWidthKey, width);
        store.setInt(kHeightKey, height);
    }
    if (hasPosition) {
        store.setInt(kXKey, x);
        store.setInt(kYKey, y);
    }
    store.setBool(kFullscreenKey, fullscreen);
    store.flush();
}

void WindowPlacement::fitTo(const std::vector<SDL_Rect>& displays, int minWidth, int minHeight) {
    if (displays.empty()) {
        hasPosition = false;
        return;
    }
    const SDL_Rect* home = &displays.front();
    if (hasPosition) {
        // The middle of the title bar, where the player would take hold of it.
        const SDL_Rect grab{x + std::max(0, width / 2 - kGrabWidth / 2), y,
                            std::min(std::max(width, 1), kGrabWidth), kGrabHeight};
        auto on = std::find_if(displays.begin(), displays.end(),
                               [&](const SDL_Rect& d) { return overlaps(grab, d); });
        if (on == displays.end())
            hasPosition = false;
        else
            home = &*on;
    }
    if (width <= 0 || height <= 0) return;
    // Too large for its display: shrink, keeping the shape.
    if (width > home->w || height > home->h) {
        // The tighter side sets the scale: 2000x1000 on 1000x800 takes min(0.5, 0.8) and becomes
        // 1000x500. A minimum can still push a side past the display.
        const double scale = std::min(double(home->w) / width, double(home->h) / height);
        width = std::max(minWidth, int(width * scale));
        height = std::max(minHeight, int(height * scale));
    }
    width = std::max(width, minWidth);
    height = std::max(height, minHeight);
    if (hasPosition) {
        // The outer max wins when the window is larger than the display, which keeps its left and
        // top edges on screen.
        x = std::max(home->x, std::min(x, home->x + home->w - width));
        y = std::max(home->y, std::min(y, home->y + home->h - height));
    }
}

std::vector<SDL_Rect> usableDisplayBounds() {
    std::vector<SDL_Rect> all;
    // SDL reports failure as a negative count; the loop is then skipped, and fitTo() drops the
    // position on the empty list.
    const int count = SDL_GetNumVideoDisplays();
    for (int i = 0; i < count; ++i) {
        SDL_Rect r;
        if (SDL_GetDisplayUsableBounds(i, &r) == 0 && r.w > 0 && r.h > 0) all.push_back(r);
    }
    return all;
}

}  // namespace sdl
}  // namespace gb
