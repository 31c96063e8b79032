#include "HeadlessRun.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <thread>

#include "GameStart.h"
#include "HostEntry.h"
#include "ScriptPlayer.h"
#include "backends/HeadlessRenderer.h"
#include "backends/sdl/OffscreenCapture.h"
#include "engine/entry/FixedFrame.h"

namespace {

volatile std::sig_atomic_t g_stopRequested = 0;
void requestStop(int) {
    g_stopRequested = 1;
}

// Without a script the headless game runs at the real frame rate until interrupted
// or until the host is asked to exit the game.
void runFreely() {
    std::signal(SIGINT, requestStop);
    std::signal(SIGTERM, requestStop);
    auto next = std::chrono::steady_clock::now();
    const auto frame = std::chrono::microseconds(16667);
    while (!g_stopRequested && !gbhost::HostEntry::quitRequested()) {
        gb::FixedFrame::step();
        next += frame;
        std::this_thread::sleep_until(next);
    }
}

}  // namespace

int runHeadless(const RunOptions& given) {
    std::vector<ScriptStep> steps;
    RunOptions options;
    // The whole script is checked before anything, the store included, is touched.
    if (!loadRunScript(given, steps, options)) return 2;
    startGame(options);
    if (options.renderer == gb::RendererChoice::Default) {
        // Counted drawing for the dump, and offscreen screenshots.
        gb::sdl::installHeadlessDrawing();
    } else if (std::string why; !gb::installHeadlessRenderer(options.renderer, why)) {
        std::fprintf(stderr, "glimmerbounce: no %s renderer: %s\n",
                     gb::rendererChoiceName(options.renderer), why.c_str());
        stopGame();
        return 2;
    }

    int status = 0;
    std::string error;
    if (options.scriptFile.empty()) {
        runFreely();
    } else if (!ScriptPlayer().run(steps, error)) {
        std::fprintf(stderr, "glimmerbounce: %s\n", error.c_str());
        status = 2;
    }
    stopGame();
    gb::removeHeadlessRenderer();
    return status;
}
