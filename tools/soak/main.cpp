// build/glimmerbounce-soak [--levels N] [--data DIR] [--seed S] [--player greedy|careful]
// Plays N levels back to back in this one process, the whole way round through
// the game's screens, with a progress line, then reports the memory, the frame
// rate and every error line of the log. Exit status 1 when a screen stayed
// stuck; scripts/soak runs it.
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "GameStart.h"
#include "Options.h"
#include "SoakFigures.h"
#include "SoakRound.h"
#include "backends/sdl/SdlCodecs.h"
#include "engine/base/Log.h"

namespace {

// SIGINT or SIGTERM ends the soak after the level being played; the report still comes.
volatile std::sig_atomic_t g_stopRequested = 0;
void requestStop(int) {
    g_stopRequested = 1;
}

constexpr long kClockStart = 1700000000;
// No screen takes this long: the round is stuck.
constexpr long kStuckFrames = 60L * 60 * 5;

struct SoakOptions {
    long levels = 10000;
    std::string data;
    long seed = 1;
    PlayerKind player = PlayerKind::Greedy;
};

int usage(const char* why) {
    std::fprintf(stderr,
                 "glimmerbounce-soak: %s\nusage: glimmerbounce-soak [--levels N] --data DIR "
                 "[--seed S] [--player greedy|careful]\n",
                 why);
    return 2;
}

bool parseCount(const char* text, long low, long& value) {
    char* end = nullptr;
    const long v = std::strtol(text, &end, 10);
    if (!*text || *end || v < low) return false;
    value = v;
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    SoakOptions o;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
        if (arg == "--levels" && value && parseCount(value, 1, o.levels)) {
            ++i;
        } else if (arg == "--seed" && value && parseCount(value, 0, o.seed)) {
            ++i;
        } else if (arg == "--data" && value) {
            o.data = value;
            ++i;
        } else if (arg == "--player" && value &&
                   (!std::strcmp(value, "greedy") || !std::strcmp(value, "careful"))) {
            o.player = !std::strcmp(value, "greedy") ? PlayerKind::Greedy : PlayerKind::Careful;
            ++i;
        } else {
            return usage(("bad option " + arg).c_str());
        }
    }
    if (o.data.empty()) return usage("--data is needed (a folder of its own: it is played on)");

    gb::LogCapture::setEchoToStderr(false);
    RunOptions options;
    options.headless = true;
    options.dataDirectory = o.data;
    options.assetRoots = {executableDirectory(argv[0]) + "/assets"};
    options.hasSeed = true;
    options.seed = o.seed;
    options.hasClock = true;
    options.clockStart = kClockStart;
    startGame(options);
    // Pictures are decoded as in a real run: their sizes place the buttons.
    gb::sdl::installCodecs();

    SoakFigures figures;
    SoakRound round(o.player);
    const bool terminal = isatty(STDERR_FILENO);
    const long every = terminal ? 10 : std::max(1L, o.levels / 100);
    int status = 0;
    const bool trace = std::getenv("GB_SOAK_TRACE") != nullptr;
    long tracedAt = 0;
    long framesCounted = 0;
    std::signal(SIGINT, requestStop);
    std::signal(SIGTERM, requestStop);
    while (figures.levels() < o.levels && !g_stopRequested) {
        if (trace && round.frames() - tracedAt >= 600) {
            tracedAt = round.frames();
            std::fprintf(stderr, "%s\n", round.where().c_str());
        }
        if (round.step()) {
            figures.levelEnded(round.frames() - framesCounted, round.lastLevel().won,
                               gb::LogCapture::take());
            framesCounted = round.frames();
            if (figures.levels() % every == 0 || figures.levels() == o.levels)
                std::fprintf(stderr, terminal ? "\r%s" : "%s\n", figures.progressLine().c_str());
        }
        if (round.framesStuck() > kStuckFrames) {
            std::fprintf(stderr, "\nglimmerbounce-soak: the round is stuck after %ld levels: %s\n",
                         figures.levels(), round.where().c_str());
            status = 1;
            break;
        }
    }
    if (terminal) std::fprintf(stderr, "\n");
    if (g_stopRequested)
        std::printf("stopped by a signal after %ld of %ld levels\n", figures.levels(), o.levels);
    figures.moreLog(gb::LogCapture::take());
    std::printf("%s", figures.report().c_str());
    stopGame();
    return status;
}
