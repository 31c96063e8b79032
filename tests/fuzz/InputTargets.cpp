// Images through the size checks, the headless script and recorded session, and
// the settings store opened from whatever bytes its file holds.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "FuzzTargets.h"
#include "FuzzWorld.h"
#include "Options.h"
#include "Script.h"
#include "engine/render/ImageHeader.h"
#include "engine/scene/Scene.h"
#include "engine/sprites/Sprite.h"
#include "engine/storage/SettingsStore.h"
#include "profile/GameConfig.h"
#include "profile/GlobalData.h"

namespace fs = std::filesystem;

namespace {

// Images declaring more are only checked, not decoded: a decode that large
// would be the whole run's time, and the check is what refuses them.
constexpr uint32_t kMostDecodedSide = 1024;

}  // namespace

int fuzzImageHeader(const uint8_t* data, size_t size) {
    FuzzWorld& world = FuzzWorld::get();
    const std::vector<unsigned char> bytes(data, data + size);
    uint32_t width = 0, height = 0;
    const bool read = gb::readImageSize(bytes, width, height);
    if (read && (width > kMostDecodedSide || height > kMostDecodedSide)) return 0;
    // The texture loader's own path: the header's size check, the decode, the
    // decoded size check.
    world.writeAsset("res/fuzz_image.png", data, size);
    if (gb::Sprite* sprite = gb::Sprite::create("fuzz_image.png")) {
        world.scene()->addChild(sprite);
        world.frames(1);
    }
    world.tidy();
    return 0;
}

int fuzzScript(const uint8_t* data, size_t size) {
    std::vector<ScriptStep> steps;
    std::string error;
    if (parseScript(fuzzText(data, size), steps, error)) {
        RunOptions options;
        applyRecordedStart(steps, options);
    }
    return 0;
}

int fuzzSettingsStore(const uint8_t* data, size_t size) {
    FuzzWorld& world = FuzzWorld::get();
    gb::SettingsStore& store = gb::SettingsStore::instance();
    store.close();
    const fs::path folder = fs::path(world.dataFolder()) / "store";
    std::error_code ec;
    fs::remove_all(folder, ec);
    fs::create_directories(folder, ec);
    {
        std::ofstream out(folder / "settings.sqlite", std::ios::binary);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    store.open(folder.string());
    // A start reads the profile and the progress; a level's end writes some back.
    GlobalData::resetSingletonForTesting();
    GlobalData& profile = GlobalData::getSingleton();
    profile.loadUserData();
    {
        GameConfig config;
        config.init();
        config.getBestRecordForGoogle(0);
    }
    profile.addGold(10);
    store.setInt("score0", 100);
    store.flush();
    store.close();
    world.tidy();
    return 0;
}
