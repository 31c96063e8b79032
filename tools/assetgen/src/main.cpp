// glimmerbounce-assets --out DIR [--jobs N]      writes the whole asset tree
// glimmerbounce-assets --contact-sheet FILE.png [--root DIR]
//                                                draws every image and frame of a tree
#include "ContactSheet.h"
#include "Content.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

// Returns 0 on success, 1 when writing fails and 2 for bad usage.
int main(int argc, char** argv) {
    std::string out, sheet, root = GB_DEFAULT_ASSET_DIR;
    // hardware_concurrency may return 0 when the count is unknown, so at least one job is kept.
    // The --jobs option has the same floor: atoi turns text into 0, which becomes 1.
    unsigned jobs = std::max(1u, std::thread::hardware_concurrency());
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // Takes the next argument and advances i past it. An option at the very end yields an
        // empty string, so a trailing --out ends in the "required" message below.
        auto value = [&]() -> std::string { return i + 1 < argc ? argv[++i] : ""; };
        if (a == "--out")
            out = value();
        else if (a == "--contact-sheet")
            sheet = value();
        else if (a == "--root")
            root = value();
        else if (a == "--jobs")
            jobs = static_cast<unsigned>(std::max(1, std::atoi(value().c_str())));
        else {
            std::fprintf(stderr,
                         "usage: %s --out DIR [--jobs N] | --contact-sheet FILE.png [--root DIR]\n",
                         argv[0]);
            return 2;
        }
    }
    // A contact sheet request takes precedence: with both options given, --out is ignored and no
    // assets are generated.
    if (!sheet.empty()) return assetgen::writeContactSheet(root, sheet) ? 0 : 1;
    if (out.empty()) {
        std::fprintf(stderr, "assetgen: --out DIR or --contact-sheet FILE.png is required\n");
        return 2;
    }
    // Every content step adds to the same generator before run is called with the job count.
    assetgen::Generator gen(out);
    assetgen::addBubbleArt(gen);
    assetgen::addGameUi(gen);
    assetgen::addScreens(gen);
    assetgen::addAnimals(gen);
    assetgen::addEffects(gen);
    assetgen::addFonts(gen);
    assetgen::addShop(gen);
    assetgen::addSounds(gen);
    const int failures = gen.run(jobs);
    if (failures) std::fprintf(stderr, "assetgen: %d file(s) failed\n", failures);
    return failures ? 1 : 0;
}
