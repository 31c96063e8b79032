#include "Runner.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <chrono>

#include "DesktopLoop.h"
#include "HostEntry.h"
#include "Launch.h"
#include "ScriptPlayer.h"
#include "engine/base/Director.h"
#include "engine/render/TextureCache.h"
#include "engine/base/Log.h"
#include "engine/platform/Clock.h"
#include "engine/platform/FileUtils.h"
#include "engine/storage/SettingsStore.h"

namespace {

constexpr float kDesignWidth = 480, kDesignHeight = 800;

volatile std::sig_atomic_t g_stopRequested = 0;
void requestStop(int) {
    g_stopRequested = 1;
}

void setUpServices(const RunOptions& options) {
    // The seed comes from the real time of day before the clock turns virtual.
    srand48(options.hasSeed ? options.seed : static_cast<long>(gb::Clock::nowSeconds()));
    gb::Clock::useVirtual(options.hasClock ? options.clockStart : gb::Clock::nowSeconds());
    gb::FileUtils::instance().setRoots(options.assetRoots);
    gb::SettingsStore::instance().open(options.dataDirectory);
}

void setUpDirector(const RunOptions& options) {
    gb::Director* director = gb::Director::getInstance();
    director->setAnimationInterval(1.0 / 60);
    director->setFrameSize(static_cast<float>(options.frameWidth),
                           static_cast<float>(options.frameHeight));
    director->setDesignResolutionSize(kDesignWidth, kDesignHeight,
                                      gb::ResolutionPolicy::FixedWidth);
    // Both loops replay or record sessions frame by frame, so a texture decode must
    // land in the same frame on every machine.
    gb::TextureCache::getInstance()->setFramesWaitForDecodes(true);
}

// Without a script the headless game runs at the real frame rate until interrupted
// or until the host is asked to exit the game.
void runFreely(ScriptPlayer& player) {
    std::signal(SIGINT, requestStop);
    std::signal(SIGTERM, requestStop);
    auto next = std::chrono::steady_clock::now();
    const auto frame = std::chrono::microseconds(16667);
    while (!g_stopRequested && !gbhost::HostEntry::quitRequested()) {
        player.stepFrame();
        next += frame;
        std::this_thread::sleep_until(next);
    }
}

}  // namespace

void prepareGame(const RunOptions& options) {
    setUpServices(options);
    setUpDirector(options);
    launch();
}

void shutDownGame() {
    // As a phone ends the activity: the game is destroyed before the director ends.
    gbhost::HostEntry::destroyed();
    gb::Director::getInstance()->end();
    gb::SettingsStore::instance().close();
}

bool loadRunScript(const RunOptions& given, std::vector<ScriptStep>& steps, RunOptions& options) {
    std::string error;
    if (!given.scriptFile.empty() && !loadScript(given.scriptFile, steps, error)) {
        std::fprintf(stderr, "glimmerbounce: script error: %s\n", error.c_str());
        return false;
    }
    options = given;
    applyRecordedStart(steps, options);
    return true;
}

int runHeadless(const RunOptions& given) {
    std::vector<ScriptStep> steps;
    RunOptions options;
    // The whole script is checked before anything, the store included, is touched.
    if (!loadRunScript(given, steps, options)) return 2;
    prepareGame(options);
    installHeadlessDrawing();

    ScriptPlayer player;
    int status = 0;
    std::string error;
    if (options.scriptFile.empty()) {
        runFreely(player);
    } else if (!player.run(steps, error)) {
        std::fprintf(stderr, "glimmerbounce: %s\n", error.c_str());
        status = 2;
    }
    shutDownGame();
    return status;
}

int runGame(const RunOptions& options) {
    if (options.headless) return runHeadless(options);
    if (desktopAvailable()) return runDesktop(options);
    std::printf("glimmerbounce: the desktop window comes with the renderer; running headless\n");
    std::fflush(stdout);
    return runHeadless(options);
}
