// The real window under a virtual X server: what the game draws reaches the screen.
// The outer test re-runs this executable inside a virtual X server; skipped where Xvfb is absent.
#include <SDL.h>
#include <SDL_image.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>

#include <json/json.h>

#include "RenderFixture.h"
#include "backends/sdl/DesktopLoop.h"
#include "engine/director/Director.h"
#include "engine/scene/Scene.h"
#include "engine/sprites/Sprite.h"

namespace {

bool haveXvfb() {
    return std::system("command -v Xvfb >/dev/null 2>&1") == 0;
}

// The command prefix that runs what follows inside a private virtual X server of `screen`
// (WxHxD); each run gets a display of its own, also when tests run in parallel.
std::string xvfb(const char* screen) {
    return "'" + std::string(GB_SOURCE_DIR) + "/tests/support/with-xvfb' " + screen;
}

// Distinct colours of a PNG (capped), or -1 when it cannot be read.
int colourCount(const std::string& file) {
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (!loaded) return -1;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    std::vector<Uint32> seen;
    for (int y = 0; y < s->h && seen.size() < 16; y += 2)
        for (int x = 0; x < s->w && seen.size() < 16; x += 2) {
            Uint32 p;
            std::memcpy(&p, static_cast<uint8_t*>(s->pixels) + y * s->pitch + x * 4, 4);
            if (std::find(seen.begin(), seen.end(), p) == seen.end()) seen.push_back(p);
        }
    SDL_FreeSurface(s);
    return int(seen.size());
}

// Runs only inside the virtual X server (started by the test below).
TEST(WindowUnderX, SceneShowsInTheWindowAndOnTheScreen) {
    const char* out = std::getenv("GB_WINDOW_TEST_DIR");
    if (!out) GTEST_SKIP() << "started by WindowTest.ShowsUnderXvfb";
    gbtest::TempAssets assets;
    gbtest::writePng(assets.path("red.png"), 100, 100, [](int, int) {
        return gbtest::Rgba{255, 0, 0, 255};
    });
    gb::Director* director = gb::Director::getInstance();
    director->setDesignResolutionSize(480, 800, gb::ResolutionPolicy::FixedWidth);
    gb::sdl::DesktopSettings settings;
    settings.windowWidth = 480;
    settings.windowHeight = 800;
    gb::sdl::DesktopLoop loop;
    ASSERT_TRUE(loop.open(settings));
    EXPECT_STREQ(SDL_GetCurrentVideoDriver(), "x11");
    // Xvfb has no GPU: its GL is Mesa's software one, which the window does without.
    EXPECT_EQ(loop.renderer()->drawing(), gb::sdl::WindowDrawing::SoftwareSurface);
    gb::Scene* scene = gb::Scene::create();
    gb::Sprite* red = gb::Sprite::create("red.png");
    red->setPosition(240, 400);
    red->setScale(2);
    scene->addChild(red);
    director->runWithScene(scene);
    for (int i = 0; i < 10; ++i) loop.stepFrame();
    const std::string window = std::string(out) + "/window.png";
    ASSERT_TRUE(loop.screenshot(window));
    EXPECT_EQ(colourCount(window), 2);  // red on black
    for (int i = 0; i < 5; ++i) loop.stepFrame();
    SDL_Event e;
    while (SDL_PollEvent(&e)) loop.handleEvent(e);
    const std::string root = std::string(out) + "/root.png";
    const std::string grab = "import -window root '" + root + "' 2>/dev/null";
    ASSERT_EQ(std::system(grab.c_str()), 0);
    EXPECT_GE(colourCount(root), 2);  // the screen shows the window's picture
}

TEST(WindowTest, ShowsUnderXvfb) {
    if (!haveXvfb()) GTEST_SKIP() << "Xvfb is not installed";
    gbtest::TempAssets tmp;
    // This executable again, inside a virtual X server, with the X11 driver.
    char self[4096];
    ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    ASSERT_GT(n, 0);
    self[n] = 0;
    std::string inner = "env SDL_VIDEODRIVER=x11 GB_WINDOW_TEST_DIR='" + tmp.dir + "' " +
                        xvfb("640x900x24") + " '" + std::string(self) +
                        "' --gtest_filter=WindowUnderX.* > '" + tmp.path("inner.txt") + "' 2>&1";
    int status = std::system(inner.c_str());
    std::ifstream log(tmp.path("inner.txt"));
    std::string text((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
    ASSERT_EQ(status, 0) << text;
    EXPECT_NE(text.find("[  PASSED  ] 1 test"), std::string::npos) << text;
}

// The game itself in the window, scripted, with a screenshot of its title screen.
TEST(WindowTest, GameWindowIsNotBlank) {
    if (!haveXvfb()) GTEST_SKIP() << "Xvfb is not installed";
    gbtest::TempAssets tmp;
    std::ofstream(tmp.path("s.json"))
        << R"([{"frames":150},{"dump":")" << tmp.path("d.json") << R"("},{"screenshot":")"
        << tmp.path("game.png") << R"("}])";
    std::string game = "env SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy " + xvfb("1280x1024x24") +
                       " '" + std::string(GB_BINARY_DIR) + "/glimmerbounce' --data '" +
                       tmp.path("data") + "' --script '" + tmp.path("s.json") + "' >/dev/null 2>&1";
    ASSERT_EQ(std::system(game.c_str()), 0) << game;
    ASSERT_GT(colourCount(tmp.path("game.png")), 0);
    Json::Value dump;
    std::ifstream(tmp.path("d.json")) >> dump;
    // Background, logo, friends, little pet, three buttons and the prompt, at the least.
    EXPECT_GE(dump["render"]["quads"].asInt(), 8);
    EXPECT_GE(colourCount(tmp.path("game.png")), 16);  // counting stops at 16

    // The same game left to run in its own loop, and the X screen grabbed from outside: the
    // picture reaches the display, not only the renderer's target. The grab is retried
    // until the title screen shows (start-up time varies, and a loaded machine or the
    // sanitizer build takes many seconds), then the game is stopped.
    std::ofstream(tmp.path("grab.sh"))
        << "game=\"$1\"; data=\"$2\"; root=\"$3\"\n"
        << "\"$game\" --data \"$data\" >/dev/null 2>&1 &\n"
        << "pid=$!\n"
        << "for i in $(seq 160); do\n"
        << "  sleep 0.25\n"
        << "  import -window root \"$root\" 2>/dev/null || continue\n"
        << "  [ \"$(identify -format %k \"$root\")\" -ge 16 ] && break\n"
        << "done\n"
        // The game quits on SIGTERM; one that hangs is not left behind.
        << "kill \"$pid\"\n"
        << "for i in $(seq 20); do kill -0 \"$pid\" 2>/dev/null || break; sleep 0.25; done\n"
        << "kill -9 \"$pid\" 2>/dev/null\n"
        << "exit 0\n";
    const std::string grab = "env SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy " +
                             xvfb("1280x1024x24") + " sh '" + tmp.path("grab.sh") + "' '" +
                             std::string(GB_BINARY_DIR) + "/glimmerbounce' '" + tmp.path("data2") +
                             "' '" + tmp.path("root.png") + "' >/dev/null 2>&1";
    ASSERT_EQ(std::system(grab.c_str()), 0) << grab;
    EXPECT_GE(colourCount(tmp.path("root.png")), 16) << "the X screen shows no game";
}

}  // namespace
