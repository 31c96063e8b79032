/*
 * Carries an example from command line to exit status: options are parsed over the caller's
 * defaults, the engine is prepared, the scene is built and handed to the director, and frames are
 * then stepped directly or driven by a window loop. Preparation comes before makeScene because
 * scenes load files by bare name and lay themselves out for the design size. Bad options or a null
 * scene return 2 before anything is run.
 */
#include "ExampleHarness.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "backends/audio/SdlMixerAudioBackend.h"
#include "backends/sdl/DesktopLoop.h"
#include "backends/sdl/OffscreenCapture.h"
#include "backends/sdl/SdlCodecs.h"
#include "engine/audio/AudioEngine.h"
#include "engine/director/Director.h"
#include "engine/base/Log.h"
#include "engine/entry/FixedFrame.h"
#include "engine/platform/Clock.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Screenshot.h"
#include "engine/scene/Scene.h"

namespace {

constexpr int kDefaultHeadlessFrames = 120;
// The folders the asset tree keeps its loose files in, so that examples can use bare
// names as the game does.
const char* const kSearchPaths[] = {"res/", "res/fonts/", "currentMissionInfoBar/", "MainMapLayer/",
                                    "startLayer/"};

// Accepts text only if strtol used all of it: "12x" leaves end at the x and is refused, and empty
// text leaves end at the start. The upper limit keeps the cast to int exact and also rejects
// overflow, which strtol reports as LONG_MAX. On failure out is untouched.
bool parseCount(const char* text, int& out) {
    char* end = nullptr;
    long value = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || value < 0 || value > 1000000) return false;
    out = int(value);
    return true;
}

bool parseOptions(int argc, char** argv, ExampleOptions& options, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // A value option standing last on the line matches no branch below and falls through to
        // the error.
        const bool hasValue = i + 1 < argc;
        if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--frames" && hasValue) {
            if (!parseCount(argv[++i], options.frames)) {
                error = std::string("--frames needs a whole number, not \"") + argv[i] + "\"";
                return false;
            }
        } else if (arg == "--screenshot" && hasValue) {
            options.screenshot = argv[++i];
        } else if (arg == "--assets" && hasValue) {
            options.assetRoot = argv[++i];
        } else {
            error = "unknown or incomplete option \"" + arg + "\"";
            return false;
        }
    }
    return true;
}

void prepareEngine(const ExampleOptions& options) {
    srand48(1);  // the same particles and shuffles on every run
    gb::Clock::useVirtual(0);
    auto& files = gb::FileUtils::instance();
    files.setRoots({options.assetRoot});
    for (const char* path : kSearchPaths) files.addSearchPath(path);
    gb::sdl::installCodecs();
    gb::Director* director = gb::Director::getInstance();
    director->setAnimationInterval(1.0 / 60);
    director->setFrameSize(480, 800);
    director->setDesignResolutionSize(480, 800, gb::ResolutionPolicy::FixedWidth);
}

bool writeScreenshot(const std::string& file) {
    // No file asked for counts as success, so a run without a screenshot can still exit with 0.
    if (file.empty()) return true;
    if (!gb::Screenshot::capture(file)) return false;
    gb::log("example: screenshot written to \"%s\"", file.c_str());
    return true;
}

int runHeadless(const ExampleOptions& options) {
    gb::sdl::installHeadlessDrawing();
    // Negative means not given; an explicit 0 steps no frames and goes straight to the screenshot.
    const int frames = options.frames < 0 ? kDefaultHeadlessFrames : options.frames;
    for (int i = 0; i < frames; ++i) gb::FixedFrame::step();
    return writeScreenshot(options.screenshot) ? 0 : 2;
}

int runWindow(const ExampleOptions& options) {
    gb::sdl::DesktopSettings settings;
    if (options.frames >= 0) {
        // Counted from the current total: starting at 3 with 120 asked for, the loop is told to
        // quit once the total reaches 123. The lambda copies the value because it outlives this
        // block.
        const uint64_t last = gb::Director::getInstance()->getTotalFrames() + options.frames;
        settings.quitRequested = [last] {
            return gb::Director::getInstance()->getTotalFrames() >= last;
        };
    }
    gb::sdl::DesktopLoop loop;
    if (!loop.open(settings)) return 2;
    // Sound is optional here: a failure is logged and the run goes on, whereas a window that
    // cannot open ends it.
    if (options.openAudio && !gb::installSdlMixerAudio())
        gb::log("example: no audio device, sound is off");
    // The handler holds a reference to the local loop, so it must be cleared before this function
    // returns.
    gb::Screenshot::setHandler([&loop](const std::string& file) { return loop.screenshot(file); });
    int status = loop.run();
    // Runs while the loop and its handler still exist; a failing status from the loop is kept and
    // skips the picture.
    if (status == 0 && !writeScreenshot(options.screenshot)) status = 2;
    gb::Screenshot::setHandler(nullptr);
    return status;
}

}  // namespace

int runExample(int argc, char** argv, const char* name, ExampleOptions options,
               const std::function<gb::Scene*()>& makeScene) {
#ifdef GB_EXAMPLE_ASSET_DIR
    // Fills only an empty root, and before parsing, so that --assets still overrides it.
    if (options.assetRoot.empty()) options.assetRoot = GB_EXAMPLE_ASSET_DIR;
#endif
    std::string error;
    if (!parseOptions(argc, argv, options, error)) {
        std::fprintf(stderr,
                     "%s: %s\nusage: %s [--assets DIR] [--headless] [--frames N] "
                     "[--screenshot FILE.png]\n",
                     name, error.c_str(), name);
        return 2;
    }
    prepareEngine(options);
    gb::Scene* scene = makeScene();
    if (!scene) {
        std::fprintf(stderr, "%s: the scene could not be built (see the log)\n", name);
        return 2;
    }
    gb::Director::getInstance()->runWithScene(scene);
    const int status = options.headless ? runHeadless(options) : runWindow(options);
    gb::Director::getInstance()->end();
    gb::AudioEngine::getInstance()->setBackend(nullptr);  // closes a real device
    return status;
}
