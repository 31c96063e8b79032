#pragma once
// Command line of the game executable.
#include <cstdint>
#include <string>
#include <vector>

#include "backends/RendererChoice.h"

struct RunOptions {
    bool headless = false;
    bool help = false;
    std::string dataDirectory;            // where settings.sqlite lives
    std::vector<std::string> assetRoots;  // searched in this order
    bool hasSeed = false;
    long seed = 0;
    bool hasClock = false;
    int64_t clockStart = 0;  // Unix seconds
    bool hasSize = false;
    int frameWidth = 480, frameHeight = 800;
    std::string scriptFile;
    std::string recordFile;  // desktop window: the played session as a script
    int level = 0;           // 1..60: start this level directly; 0: the title
    // --renderer, else GB_RENDERER; Default draws as the run always has.
    gb::RendererChoice renderer = gb::RendererChoice::Default;
    int edit = 0;            // 1..999: open the level editor at this level
    // The source tree --edit saves shipped levels into; empty: the tree the
    // executable was built from, when it is there.
    std::string sourceTree;
};

// Parses argv; the default data directory and the built-in asset root (<exe dir>/assets,
// searched after every --assets) are filled in. False with a one-line error otherwise.
bool parseOptions(int argc, const char* const* argv, RunOptions& options, std::string& error);

// "WIDTHxHEIGHT" in pixels, each 1..16384 (--size and recorded sessions).
bool parseFrameSize(const std::string& text, int& width, int& height);

// $XDG_DATA_HOME/glimmerbounce, else $HOME/.local/share/glimmerbounce; "" when neither
// is usable.
std::string defaultDataDirectory(const char* xdgDataHome, const char* home);

// Folder holding the running executable (falls back to argv[0]'s folder).
std::string executableDirectory(const char* argv0);

const char* usageText();
