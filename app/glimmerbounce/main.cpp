/*
 * Parses the command line and hands over to runGame: bad options print the reason and the usage to
 * stderr and exit with 2, help goes to stdout and exits with 0.
 */
#include <cstdio>

#include "BackgroundProof.h"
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
    // The editor proves a level with the bot beside this program.
    EditorPlaces::current().proof = backgroundProofHooks(
        executableDirectory(argc > 0 ? argv[0] : nullptr) + "/glimmerbounce-bot");
    return runGame(options);
}
