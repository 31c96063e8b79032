/*
 * Turns the command line into options and runs the game with them; unusable options exit with 2, a
 * help request with 0.
 */
#include <cstdio>

#include "Options.h"
#include "Runner.h"

int main(int argc, char** argv) {
    RunOptions options;
    std::string error;
    if (!parseOptions(argc, argv, options, error)) {
        std::fprintf(stderr, "glimmerbounce: %s\n%s", error.c_str(), usageText());
        return 2;
    }
    if (options.help) {
        std::fputs(usageText(), stdout);
        return 0;
    }
    return runGame(options);
}
