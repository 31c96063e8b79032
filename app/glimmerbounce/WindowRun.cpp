#include "WindowRun.h"

#include <cstdio>

#include "GameStart.h"
#include "HostEntry.h"
#include "ScriptPlayer.h"
#include "backends/audio/SdlMixerAudioBackend.h"
#include "backends/sdl/DesktopLoop.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/platform/Clock.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Screenshot.h"
#include "engine/render/BatchRenderer.h"

int runWindow(const RunOptions& given) {
    std::vector<ScriptStep> steps;
    RunOptions options;
    if (!loadRunScript(given, steps, options)) return 2;
    // A recording must name the seed and the start of the clock, so both are fixed here
    // rather than left to the time of day inside the start-up.
    if (!options.hasSeed) options.seed = static_cast<long>(gb::Clock::nowSeconds());
    if (!options.hasClock) options.clockStart = gb::Clock::nowSeconds();
    options.hasSeed = options.hasClock = true;
    startGame(options);

    gb::sdl::DesktopSettings settings;
    settings.recordFile = options.recordFile;
    settings.renderer = options.renderer;
    settings.seed = options.seed;
    settings.clockStart = options.clockStart;
    if (options.level > 0) settings.recordHeader["level"] = options.level;
    settings.rememberPlacement = true;
    settings.iconFile = gb::FileUtils::instance().fullPathForFilename("res/bubble_12.png");
    // Focus changes are the phone's pause and resume; the game's exit ends the loop.
    settings.enterBackground = gbhost::HostEntry::pause;
    settings.enterForeground = gbhost::HostEntry::resume;
    settings.quitRequested = gbhost::HostEntry::quitRequested;
    gb::sdl::DesktopLoop loop;
    if (!loop.open(settings)) {
        std::fprintf(stderr, "glimmerbounce: no window; try --headless\n");
        stopGame();
        return 2;
    }
    // A window plays sound; with no device the game stays silent rather than failing.
    if (!gb::installSdlMixerAudio()) gb::log("glimmerbounce: no audio device, sound is off");
    gb::BatchRenderer::installDumpSection();
    gb::Screenshot::setHandler([&loop](const std::string& file) { return loop.screenshot(file); });

    int status = 0;
    if (!steps.empty()) {
        // A script in the window plays as fast as it can, then the program ends.
        std::string error;
        if (!ScriptPlayer().run(steps, error)) {
            std::fprintf(stderr, "glimmerbounce: %s\n", error.c_str());
            status = 2;
        }
    } else {
        status = loop.run();
    }
    gb::Screenshot::setHandler(nullptr);
    stopGame();
    gb::AudioEngine::getInstance()->setBackend(nullptr);  // closes the device
    return status;
}
