/*
 * Turns the command line, together with a few environment variables, into one RunOptions.
 * parseOptions walks argv once, hands each numeric value to parseInteger and the frame size to
 * parseFrameSize, then settles what depends on the whole line: the renderer, the data directory,
 * the clash of --level with --edit and the built-in asset root. It works on a local copy, so the
 * caller's options change only on success. parseFrameSize also reads the sizes in scripts, so both
 * sources share one format and one range.
 */
#include "Options.h"

#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <filesystem>

namespace {

bool parseInteger(const std::string& text, long long min, long long max, long long& out) {
    if (text.empty()) return false;
    // strtoll sets errno on overflow but does not clear it, so an old value would make a good
    // number fail.
    errno = 0;
    char* end = nullptr;
    long long v = std::strtoll(text.c_str(), &end, 10);
    // The end pointer must reach the terminator: "12ab" stops at 'a' and is refused. The limits
    // are inclusive, and out keeps its value on failure.
    if (errno != 0 || *end != '\0' || v < min || v > max) return false;
    out = v;
    return true;
}

}  // namespace

bool parseFrameSize(const std::string& text, int& width, int& height) {
    // Splits at the first 'x': "480x800" gives 480 and 800, while "480x800x2" leaves "800x2" for
    // the height, which parseInteger refuses. Neither output is written unless both numbers pass.
    size_t x = text.find('x');
    if (x == std::string::npos) return false;
    long long w = 0, h = 0;
    if (!parseInteger(text.substr(0, x), 1, 16384, w) ||
        !parseInteger(text.substr(x + 1), 1, 16384, h))
        return false;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

const char* usageText() {
    return "usage: glimmerbounce [--headless] [--data DIR] [--assets DIR]... [--seed N]\n"
           "                     [--clock UNIX_SECONDS] [--size WxH] [--script FILE] [--record "
           "FILE]\n"
           "                     [--level N | --edit N [--source DIR]] [--renderer "
           "gles|software|sdl]\n";
}

std::string defaultDataDirectory(const char* xdgDataHome, const char* home) {
    namespace fs = std::filesystem;
    // Relative values of XDG_DATA_HOME are invalid and ignored.
    if (xdgDataHome && *xdgDataHome && fs::path(xdgDataHome).is_absolute())
        return (fs::path(xdgDataHome) / "glimmerbounce").string();
    // An unset and an empty HOME count the same; the empty result tells parseOptions that there is
    // no usable folder.
    if (home && *home) return (fs::path(home) / ".local/share/glimmerbounce").string();
    return "";
}

std::string executableDirectory(const char* argv0) {
    namespace fs = std::filesystem;
    char buf[PATH_MAX];
    // readlink does not terminate what it writes, so one byte of the buffer is kept for the '\0'
    // added below.
    ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n > 0) {
        buf[n] = '\0';
        return fs::path(buf).parent_path().string();
    }
    // With an error_code, absolute reports a failure through ec instead of throwing.
    std::error_code ec;
    fs::path abs = fs::absolute(argv0 ? argv0 : ".", ec);
    return abs.parent_path().string();
}

bool parseOptions(int argc, const char* const* argv, RunOptions& options, std::string& error) {
    RunOptions o;
    bool chosenRenderer = false;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // Takes the following argument and moves the loop's own i past it. Whatever stands there
        // is the value, even another option: "--data --headless" names a folder "--headless".
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) {
                error = arg + " needs a value";
                return false;
            }
            out = argv[++i];
            return true;
        };
        std::string v;
        long long n = 0;
        if (arg == "--headless") {
            o.headless = true;
        } else if (arg == "--help" || arg == "-h") {
            // Parsing goes on after --help, so a bad argument later in the line still fails the
            // whole call.
            o.help = true;
        } else if (arg == "--data") {
            if (!value(o.dataDirectory)) return false;
            // Empty would quietly mean the player's own folder.
            if (o.dataDirectory.empty()) {
                error = "--data needs a folder, not \"\"";
                return false;
            }
        } else if (arg == "--assets") {
            if (!value(v)) return false;
            o.assetRoots.push_back(v);
        } else if (arg == "--seed") {
            if (!value(v)) return false;
            // The range is that of long, the type of the seed field, so the cast below loses
            // nothing.
            if (!parseInteger(v, LONG_MIN, LONG_MAX, n)) {
                error = "--seed needs an integer, not \"" + v + "\"";
                return false;
            }
            // Tells a given seed of 0 from none at all; a recorded seed may replace only the
            // latter.
            o.hasSeed = true;
            o.seed = static_cast<long>(n);
        } else if (arg == "--clock") {
            if (!value(v)) return false;
            // Up to the year 9999, so that every derived millisecond count fits.
            if (!parseInteger(v, 0, 253402300799LL, n)) {
                error = "--clock needs Unix seconds, not \"" + v + "\"";
                return false;
            }
            o.hasClock = true;
            o.clockStart = n;
        } else if (arg == "--size") {
            if (!value(v)) return false;
            if (!parseFrameSize(v, o.frameWidth, o.frameHeight)) {
                error = "--size needs WIDTHxHEIGHT in pixels, not \"" + v + "\"";
                return false;
            }
            // Keeps a size recorded in a script from replacing this one, even when it equals the
            // default.
            o.hasSize = true;
        } else if (arg == "--script") {
            if (!value(o.scriptFile)) return false;
        } else if (arg == "--level") {
            if (!value(v)) return false;
            if (!parseInteger(v, 1, 60, n)) {
                error = "--level needs a level number from 1 to 60, not \"" + v + "\"";
                return false;
            }
            o.level = static_cast<int>(n);
        } else if (arg == "--renderer") {
            if (!value(v)) return false;
            if (!gb::parseRendererChoice(v, o.renderer)) {
                error = "--renderer needs gles, software or sdl, not \"" + v + "\"";
                return false;
            }
            chosenRenderer = true;
        } else if (arg == "--edit") {
            if (!value(v)) return false;
            if (!parseInteger(v, 1, 999, n)) {
                error = "--edit needs a level number from 1 to 999, not \"" + v + "\"";
                return false;
            }
            o.edit = static_cast<int>(n);
        } else if (arg == "--source") {
            if (!value(o.sourceTree)) return false;
            if (o.sourceTree.empty()) {
                error = "--source needs a folder, not \"\"";
                return false;
            }
        } else if (arg == "--record") {
            if (!value(o.recordFile)) return false;
        } else {
            error = "unknown option \"" + arg + "\"";
            return false;
        }
    }
    const char* rendererVariable = std::getenv("GB_RENDERER");
    // The variable is parsed inside the condition, which stores its renderer as a side effect. It
    // is skipped when --renderer was given, and an empty value counts as unset.
    if (!chosenRenderer && rendererVariable && *rendererVariable &&
        !gb::parseRendererChoice(rendererVariable, o.renderer)) {
        error = std::string("GB_RENDERER needs gles, software or sdl, not \"") + rendererVariable +
                "\"";
        return false;
    }
    if (o.dataDirectory.empty()) {
        o.dataDirectory = defaultDataDirectory(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
        // --help passes without a data directory, so usage can be shown even where HOME is unset.
        if (o.dataDirectory.empty() && !o.help) {
            error = "no data directory: set HOME or XDG_DATA_HOME, or give --data DIR";
            return false;
        }
    }
    // Tested after the loop, so the order of the two options does not matter.
    if (o.level > 0 && o.edit > 0) {
        error = "--level and --edit cannot be given together";
        return false;
    }
    // Added last because roots are searched in order: a folder given with --assets comes before
    // the built-in one.
    o.assetRoots.push_back(executableDirectory(argc > 0 ? argv[0] : nullptr) + "/assets");
    options = o;
    return true;
}
