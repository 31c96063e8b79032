#include "GameStart.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "control/GameEntry.h"
#include "editing/EditorPlaces.h"
#include "HostEntry.h"
#include "Launch.h"
#include "engine/director/Director.h"
#include "engine/platform/Clock.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/StartSeed.h"
#include "engine/render/TextureCache.h"
#include "engine/storage/SettingsStore.h"

namespace {

void setUpServices(const RunOptions& options) {
    // The controller seeds the generator once at start-up: with the given seed, else
    // with the time of day.
    if (options.hasSeed)
        gb::StartSeed::fix(options.seed);
    else
        gb::StartSeed::clear();
    gb::Clock::useVirtual(options.hasClock ? options.clockStart : gb::Clock::nowSeconds());
    gb::FileUtils::instance().setRoots(options.assetRoots);
    gb::SettingsStore::instance().open(options.dataDirectory);
}

// Shipped levels are saved only by --edit, into the given source tree or the
// one this program was built from, when it is there.
void setUpEditor(const RunOptions& options) {
    EditorPlaces& places = EditorPlaces::current();
    places.dataFolder = options.dataDirectory;
    places.proofWaitsForGames = options.headless;
    places.sourceTree.clear();
    if (options.edit == 0) return;
    const std::string tree = options.sourceTree.empty() ? GB_SOURCE_TREE : options.sourceTree;
    std::error_code ec;
    if (std::filesystem::is_regular_file(std::filesystem::path(tree) / "assets/res/config", ec))
        places.sourceTree = tree;
}

void setUpDirector(const RunOptions& options) {
    gb::Director* director = gb::Director::getInstance();
    director->setAnimationInterval(1.0 / 60);
    director->setFrameSize(static_cast<float>(options.frameWidth),
                           static_cast<float>(options.frameHeight));
    // Until the game reads its configuration at launch.
    director->setDesignResolutionSize(gb::Director::kDefaultDesignSize.width,
                                      gb::Director::kDefaultDesignSize.height,
                                      gb::ResolutionPolicy::FixedWidth);
    // Both runs replay or record sessions frame by frame, so a texture decode must
    // land in the same frame on every machine.
    gb::TextureCache::getInstance()->setFramesWaitForDecodes(true);
}

}  // namespace

bool loadRunScript(const RunOptions& given, std::vector<ScriptStep>& steps, RunOptions& options) {
    std::string error;
    if (!given.scriptFile.empty() && !loadScript(given.scriptFile, steps, error)) {
        std::fprintf(stderr, "glimmerbounce: script error: %s\n", error.c_str());
        return false;
    }
    options = given;
    applyRecordedStart(steps, options);
    return true;
}

void startGame(const RunOptions& options) {
    setUpServices(options);
    setUpDirector(options);
    setUpEditor(options);
    launch();
    if (options.level > 0) GameStartLevel(options.level);
    if (options.edit > 0) GameOpenEditor(options.edit);
}

void stopGame() {
    // As a phone ends the activity: the game is destroyed before the director ends.
    gbhost::HostEntry::destroyed();
    gb::Director::getInstance()->end();
    // No decode may still run while the process's static objects are destroyed.
    gb::TextureCache::getInstance()->stopWorker();
    gb::SettingsStore::instance().close();
}
