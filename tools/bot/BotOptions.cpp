/*
 * Reads the arguments once from left to right into a BotOptions. An option is either a flag set on
 * the spot or takes the argument after it as its value, and numbers go through two small parsers
 * that accept only whole texts within limits. The first argument that does not fit ends the parse
 * with a one-line error, leaving the options before it already set. A repeated option replaces its
 * earlier value, except for the asset roots, which add up.
 */
#include "BotOptions.h"

#include <unistd.h>

#include <cstdlib>

namespace {

// The text must be a number to its end: "12x" stops strtol at the x and is refused. An empty text
// is tested by itself, since strtol would return 0 with the end pointer already on the terminator.
// A number too long for a long comes back as the largest or smallest long, which falls outside the
// limits used here. The value is written only on success.
bool parseInt(const std::string& text, int low, int high, int& value) {
    char* end = nullptr;
    const long v = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0' || v < low || v > high) return false;
    value = static_cast<int>(v);
    return true;
}

// A lone "7" gives 7 to 7 and "3-12" splits at the first dash. "5-" and "-5" fail on their empty
// half, and "12-3" fails on the order of its ends, by which time both outputs have been written.
bool parseRange(const std::string& text, int& first, int& last) {
    const size_t dash = text.find('-');
    if (dash == std::string::npos) {
        if (!parseInt(text, 1, 60, first)) return false;
        last = first;
        return true;
    }
    return parseInt(text.substr(0, dash), 1, 60, first) &&
           parseInt(text.substr(dash + 1), 1, 60, last) && first <= last;
}

}  // namespace

bool parseBotOptions(int argc, const char* const* argv, BotOptions& o, std::string& error) {
    const long cores = sysconf(_SC_NPROCESSORS_ONLN);
    // sysconf gives -1 when the count is unknown, hence the fallback to one. This is set before
    // the loop so that --jobs can replace it.
    o.jobs = cores > 0 ? static_cast<int>(cores) : 1;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Moves the loop's own index on, so that the value is not read as an option next. Whatever
        // follows is taken, even if it starts with dashes.
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) {
                error = arg + " needs a value";
                return false;
            }
            out = argv[++i];
            return true;
        };
        std::string v;
        if (arg == "--help" || arg == "-h") {
            // The parse goes on after this, so a bad argument further along still fails.
            o.help = true;
        } else if (arg == "--no-props") {
            o.props = false;
        } else if (arg == "--stream") {
            o.stream = true;
        } else if (arg == "--levels") {
            if (!value(v)) return false;
            if (!parseRange(v, o.firstLevel, o.lastLevel)) {
                error = "--levels takes A-B within 1-60, not \"" + v + "\"";
                return false;
            }
        } else if (arg == "--seeds") {
            if (!value(v)) return false;
            if (!parseInt(v, 1, 100000, o.seeds)) {
                error = "--seeds takes a count from 1, not \"" + v + "\"";
                return false;
            }
        } else if (arg == "--jobs") {
            if (!value(v)) return false;
            if (!parseInt(v, 1, 1024, o.jobs)) {
                error = "--jobs takes a count from 1, not \"" + v + "\"";
                return false;
            }
        } else if (arg == "--report") {
            if (!value(o.reportFolder)) return false;
        } else if (arg == "--player") {
            if (!value(v)) return false;
            if (v == "both")
                o.players = {"greedy", "careful"};
            else if (v == "greedy" || v == "careful")
                o.players = {v};
            else {
                error = "--player takes greedy, careful or both, not \"" + v + "\"";
                return false;
            }
        } else if (arg == "--aim-truth") {
            if (!value(v)) return false;
            if (!parseInt(v, 1, 100000, o.aimsPerBoard)) {
                error = "--aim-truth takes a count of aims from 1, not \"" + v + "\"";
                return false;
            }
        } else if (arg == "--sheet") {
            if (!value(o.sheetFile)) return false;
        } else if (arg == "--assets") {
            if (!value(v)) return false;
            o.assetRoots.push_back(v);
        } else {
            error = "unknown option \"" + arg + "\"";
            return false;
        }
    }
    return true;
}

// The defaults and ranges in this text are written by hand; change them together with BotOptions
// and the limits in the parser.
const char* botUsage() {
    return "usage: glimmerbounce-bot [options]\n"
           "  --levels A-B     levels to play (default 1-60)\n"
           "  --seeds N        play each level with seeds 1 to N (default 3)\n"
           "  --jobs N         games at once, one process each (default: the cores)\n"
           "  --player P       greedy, careful or both (default careful)\n"
           "  --no-props       keep off the props\n"
           "  --stream         print each game's result line as soon as it is played\n"
           "  --report DIR     write games-<player>.tsv, levels.md and levels.png there\n"
           "  --aim-truth N    try N random aims on each of three boards a level (at the\n"
           "                   start, after 4 and after 8 shots) against the flight, and\n"
           "                   write aim-truth.md and aim-truth.tsv to --report DIR\n"
           "  --sheet FILE     draw the levels' boards at the start of play into one PNG\n"
           "  --assets DIR     an asset root searched before the built-in one (repeatable)\n";
}
