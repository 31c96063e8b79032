// The game's own screens through the OpenGL ES 2 renderer, headless through EGL and in a
// window under a virtual X server: the title, the map, a level and its win view each match
// what the software renderer draws of the same run (PixelMatch's tolerance), the game plays
// the same whichever renderer draws it, and a context lost on the map comes back whole.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include <json/json.h>

#include <unistd.h>

#include "MixedScene.h"
#include "PixelMatch.h"
#include "RenderFixture.h"
#include "backends/gles/EglHeadless.h"
#include "backends/gles/GlesWindow.h"
#include "backends/sdl/DesktopLoop.h"
#include "backends/sdl/SdlCodecs.h"
#include "engine/director/Director.h"
#include "engine/render/SoftwareRenderer.h"

namespace {

// The title, then the map with a context lost and made anew between two screenshots.
const char* const kTitleAndMap = R"([
  {"seed": 1, "clock": 1700000000},
  {"frames": 150}, {"screenshot": "title.png"},
  {"tap": [240, 400]}, {"frames": 40}, {"screenshot": "map.png"}, {"dump": "map.json"},
  {"contextLost": true}, {"screenshot": "map_again.png"},
  {"frames": 1}, {"dump": "map_again.json"}
])";

// A level that one shot wins (the golden replays' test level): the board in play, then the
// win view.
const char* const kLevelAndWin = R"([
  {"seed": 1, "clock": 1700000000, "level": 18},
  {"frames": 270}, {"screenshot": "level.png"}, {"dump": "level.json"},
  {"touch": "down", "x": 240, "y": 600}, {"frames": 6}, {"touch": "up", "x": 240, "y": 600},
  {"frames": 704}, {"screenshot": "win.png"}, {"dump": "win.json"}
])";

bool haveEgl(std::string& why) {
    return gb::gles::EglHeadless::open(16, 16, why) != nullptr;
}

bool loadPng(const std::string& file, gb::Image& out) {
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (!loaded) return false;
    const bool ok = gb::sdl::imageFromSurface(loaded, out);
    SDL_FreeSurface(loaded);
    return ok;
}

Json::Value loadJson(const std::string& file) {
    Json::Value value;
    std::ifstream in(file);
    in >> value;
    return value;
}

class GlesScreens : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string why;
        if (!haveEgl(why)) GTEST_SKIP() << "no OpenGL ES 2 through EGL here: " << why;
    }

    // Runs `script` in its own folder of the temporary tree; `prefix` goes before the
    // executable (a virtual X server), `headless` adds --headless.
    void play(const std::string& folder, const char* script, const std::string& renderer,
              const std::string& prefix, bool headless) {
        // The one-shot level is a test level of the golden replays.
        const std::string assets =
            script == kLevelAndWin
                ? "--assets '" + std::string(GB_SOURCE_DIR) + "/tests/replay/assets/level_win' "
                : "";
        const std::string dir = tmp.path(folder);
        ASSERT_EQ(std::system(("mkdir -p '" + dir + "'").c_str()), 0);
        std::ofstream(dir + "/s.json") << script;
        const std::string command = "cd '" + dir + "' && env SDL_AUDIODRIVER=dummy " + prefix +
                                    " '" + std::string(GB_BINARY_DIR) + "/glimmerbounce' " +
                                    (headless ? "--headless " : "") + assets + "--renderer " +
                                    renderer + " --data data --script s.json > out.txt 2>&1";
        ASSERT_EQ(std::system(command.c_str()), 0) << command << "\n" << readText(dir + "/out.txt");
    }

    static std::string readText(const std::string& file) {
        std::ifstream in(file);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }

    // The same screenshot of two runs; prints the figures for the record.
    void expectMatch(const std::string& gles, const std::string& software) {
        gb::Image a, b;
        ASSERT_TRUE(loadPng(tmp.path(gles), a)) << gles;
        ASSERT_TRUE(loadPng(tmp.path(software), b)) << software;
        EXPECT_EQ(a.width, 480);
        EXPECT_EQ(a.height, 800);
        const gbtest::PixelMatch match;
        const gbtest::PixelDifference d = gbtest::difference(a, b, match.differentAbove);
        std::printf(
            "%s against %s: %.3f %% of pixels differ by more than %d, largest %d, mean "
            "difference of the rest %.3f\n",
            gles.c_str(), software.c_str(), d.share() * 100, match.differentAbove, d.largest,
            d.meanOfAgreeing);
        EXPECT_TRUE(gbtest::framesMatch(a, b, match)) << gles;
    }

    gbtest::TempAssets tmp;
};

TEST_F(GlesScreens, HeadlessScreensMatchTheSoftwareRenderer) {
    for (const char* renderer : {"gles", "software"}) {
        play(std::string(renderer) + "-map", kTitleAndMap, renderer, "", true);
        play(std::string(renderer) + "-level", kLevelAndWin, renderer, "", true);
    }
    for (const char* shot : {"map/title.png", "map/map.png", "level/level.png", "level/win.png"}) {
        const std::string name = shot;
        expectMatch("gles-" + name, "software-" + name);
    }
    // The renderer draws the game and changes nothing in it.
    for (const char* dump : {"map/map.json", "level/level.json", "level/win.json"}) {
        Json::Value gles = loadJson(tmp.path(std::string("gles-") + dump));
        Json::Value software = loadJson(tmp.path(std::string("software-") + dump));
        EXPECT_EQ(gles["render"]["renderer"].asString(), "gles");
        EXPECT_EQ(software["render"]["renderer"].asString(), "software");
        for (const char* member : {"frame", "scene", "settings", "map", "game", "finish"})
            EXPECT_EQ(gles[member], software[member]) << dump << " member " << member;
    }
    EXPECT_EQ(loadJson(tmp.path("gles-level/win.json"))["finish"]["view"].asString(), "win");
}

// The context is destroyed and made anew on the map: the next picture is the one before,
// textures were made again from their sources, and the game goes on.
TEST_F(GlesScreens, ALostContextOnTheMapComesBackWhole) {
    play("lost", kTitleAndMap, "gles", "", true);
    gb::Image before, after;
    ASSERT_TRUE(loadPng(tmp.path("lost/map.png"), before));
    ASSERT_TRUE(loadPng(tmp.path("lost/map_again.png"), after));
    EXPECT_EQ(after.pixels, before.pixels) << gbtest::framesMatch(after, before);
    int colours = 0;
    for (int y = 0; y < before.height && colours < 2; y += 7)
        colours += std::memcmp(before.at(0, 0), before.at(before.width / 2, y), 3) != 0;
    EXPECT_GE(colours, 1) << "the map is not blank";
    const Json::Value dump = loadJson(tmp.path("lost/map_again.json"));
    bool reloaded = false;
    for (const Json::Value& line : dump["log"])
        reloaded |= line.asString().find("drawing context recreated") != std::string::npos;
    EXPECT_TRUE(reloaded) << dump["log"];
    EXPECT_FALSE(dump["map"].isNull()) << "still on the map";
}

// The window draws through an OpenGL ES 2 context of its own (EGL under the X server): the
// same title, map, level and win view as the software renderer headless, and a lost context
// comes back there too.
TEST_F(GlesScreens, TheWindowDrawsTheSameScreens) {
    if (std::system("command -v Xvfb >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "Xvfb is not installed";
    const std::string xvfb = "SDL_VIDEODRIVER=x11 '" + std::string(GB_SOURCE_DIR) +
                             "/tests/support/with-xvfb' 640x900x24";
    play("window", kTitleAndMap, "gles", xvfb, false);
    play("window-level", kLevelAndWin, "gles", xvfb, false);
    play("software", kTitleAndMap, "software", "", true);
    play("software-level", kLevelAndWin, "software", "", true);
    EXPECT_NE(readText(tmp.path("window/out.txt")).find("GlesRenderer: drawing with OpenGL ES 2"),
              std::string::npos);
    expectMatch("window/title.png", "software/title.png");
    expectMatch("window/map.png", "software/map.png");
    expectMatch("window-level/level.png", "software-level/level.png");
    expectMatch("window-level/win.png", "software-level/win.png");
    EXPECT_EQ(loadJson(tmp.path("window-level/win.json"))["finish"]["view"].asString(), "win");
    gb::Image before, after;
    ASSERT_TRUE(loadPng(tmp.path("window/map.png"), before));
    ASSERT_TRUE(loadPng(tmp.path("window/map_again.png"), after));
    EXPECT_EQ(after.pixels, before.pixels) << gbtest::framesMatch(after, before);
    EXPECT_EQ(loadJson(tmp.path("window/map.json"))["render"]["renderer"].asString(), "gles");
}

}  // namespace

namespace {

// Runs only inside the virtual X server (started by the test below): the mixed scene drawn
// into a window of 320 x 240 through its GL ES 2 context, against the software renderer.
TEST(GlesWindowUnderX, TheMixedSceneInTheWindowMatchesSoftware) {
    if (!std::getenv("GB_GLES_WINDOW_TEST"))
        GTEST_SKIP() << "started by GlesWindow.TheMixedSceneInAWindowMatchesSoftware";
    gbtest::TempAssets assets;
    gbtest::writeMixedSceneImages(assets);
    gb::Director::getInstance()->setDesignResolutionSize(320, 240,
                                                         gb::ResolutionPolicy::FixedWidth);
    gb::sdl::DesktopSettings settings;
    settings.windowWidth = 320;
    settings.windowHeight = 240;
    settings.renderer = gb::RendererChoice::Gles;
    gb::sdl::DesktopLoop loop;
    ASSERT_TRUE(loop.open(settings));
    ASSERT_NE(loop.glesWindow(), nullptr);
    gb::gles::GlesRenderer* gles = loop.glesWindow()->renderer();
    gb::Node* root = gbtest::mixedScene();
    root->retain();
    gb::Image window;
    gles->captureAtEndOfFrame([&window](const gb::Image& frame) { window = frame; });
    gbtest::drawMixedScene(gles, root, 320, 240);
    gb::SoftwareRenderer software;
    gbtest::drawMixedScene(&software, root, 320, 240);
    EXPECT_TRUE(gbtest::framesMatch(window, software.frame()));
    root->release();
}

TEST(GlesWindow, TheMixedSceneInAWindowMatchesSoftware) {
    if (std::system("command -v Xvfb >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "Xvfb is not installed";
    std::string why;
    if (!haveEgl(why)) GTEST_SKIP() << "no OpenGL ES 2 through EGL here: " << why;
    gbtest::TempAssets tmp;
    char self[4096];
    const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    ASSERT_GT(n, 0);
    self[n] = 0;
    const std::string inner =
        "env SDL_VIDEODRIVER=x11 GB_GLES_WINDOW_TEST=1 '" + std::string(GB_SOURCE_DIR) +
        "/tests/support/with-xvfb' 640x480x24 '" + self +
        "' --gtest_filter=GlesWindowUnderX.* > '" + tmp.path("inner.txt") + "' 2>&1";
    const int status = std::system(inner.c_str());
    std::ifstream log(tmp.path("inner.txt"));
    const std::string text((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
    ASSERT_EQ(status, 0) << text;
    EXPECT_NE(text.find("[  PASSED  ] 1 test"), std::string::npos) << text;
}

}  // namespace
