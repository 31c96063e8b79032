// Where the window opens: the size and position it was closed with, while they still fit
// a display; kept in the settings store.
#include <gtest/gtest.h>

#include "backends/sdl/WindowPlacement.h"
#include "engine/storage/SettingsStore.h"

namespace {

using gb::sdl::WindowPlacement;

// One test runs saved placements through fitTo against lists of displays, the other sends one
// through the settings store and back. The helper marks its position as known, so a case that ends
// without one lost it in fitTo.
WindowPlacement placed(int x, int y, int w, int h) {
    WindowPlacement p;
    p.x = x;
    p.y = y;
    p.width = w;
    p.height = h;
    p.hasPosition = true;
    return p;
}

TEST(WindowPlacement, StaysOnADisplayThatExists) {
    const std::vector<SDL_Rect> two = {{0, 0, 1920, 1080}, {1920, 0, 1280, 1024}};
    // Pulled back up: 1080 - 800 gives y = 280. Shrunk: height 2000 becomes 1080, so width becomes
    // 600 * 1080 / 2000 = 324. Where the position is dropped, the size is still expected
    // unchanged.
    const struct {
        const char* what;
        WindowPlacement given;
        std::vector<SDL_Rect> displays;
        bool keepsPosition;
        int x, y, width, height;
    } cases[] = {
        {"on the first display", placed(100, 50, 480, 800), two, true, 100, 50, 480, 800},
        {"on the second display", placed(2000, 100, 480, 800), two, true, 2000, 100, 480, 800},
        {"the second display was unplugged",
         placed(2000, 100, 480, 800),
         {two[0]},
         false,
         2000,
         100,
         480,
         800},
        {"title bar above every display", placed(100, -200, 480, 800), two, false, 100, -200, 480,
         800},
        {"half off the bottom: pulled back up", placed(100, 900, 480, 800), two, true, 100, 280,
         480, 800},
        {"taller than its display: shrunk to fit, same shape", placed(0, 0, 600, 2000), two, true,
         0, 0, 324, 1080},
        {"smaller than allowed", placed(10, 10, 50, 50), two, true, 10, 10, 120, 200},
        {"no display at all", placed(10, 10, 480, 800), {}, false, 10, 10, 480, 800},
    };
    for (const auto& c : cases) {
        WindowPlacement p = c.given;
        // The minimum width and height, which raise the 50x50 case to 120x200.
        p.fitTo(c.displays, 120, 200);
        EXPECT_EQ(p.hasPosition, c.keepsPosition) << c.what;
        // A dropped position leaves x and y unchecked, so those rows merely repeat the given
        // values.
        if (p.hasPosition) {
            EXPECT_EQ(p.x, c.x) << c.what;
            EXPECT_EQ(p.y, c.y) << c.what;
        }
        EXPECT_EQ(p.width, c.width) << c.what;
        EXPECT_EQ(p.height, c.height) << c.what;
    }
}

TEST(WindowPlacement, IsRememberedInTheSettingsStore) {
    gb::SettingsStore store;  // in memory: not opened
    WindowPlacement none = WindowPlacement::load(store);
    EXPECT_EQ(none.width, 0);
    EXPECT_FALSE(none.hasPosition);
    // The negative x, as on a display left of the main one, must come back as a position and not
    // be taken for a missing value.
    WindowPlacement p = placed(-300, 40, 500, 830);
    p.fullscreen = true;
    p.save(store);
    const WindowPlacement back = WindowPlacement::load(store);
    EXPECT_EQ(back.x, -300);
    EXPECT_EQ(back.y, 40);
    EXPECT_EQ(back.width, 500);
    EXPECT_EQ(back.height, 830);
    EXPECT_TRUE(back.hasPosition);
    EXPECT_TRUE(back.fullscreen);
    // A broken size in the store is no size.
    store.setInt("WINDOW_WIDTH", -5);
    // Zero is also the width an empty store gives, so a caller sees both cases alike.
    EXPECT_EQ(WindowPlacement::load(store).width, 0);
}

}  // namespace
