/*
 * Builds the engine around a fuzz target and cleans up between inputs. The first get() makes the
 * temporary folders, points the file search at them, installs the codecs and starts an empty
 * scene; later calls reuse all of it. A target then writes its bytes with writeAsset(), loads them
 * by name, steps frames() and ends with tidy(), so that the next input does not meet cached
 * objects from this one.
 */
#include "FuzzWorld.h"

#include <stdlib.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "backends/sdl/SdlCodecs.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/labels/LabelBMFont.h"
#include "engine/platform/Clock.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "engine/sprites/SpriteFrameCache.h"

namespace fs = std::filesystem;

FuzzWorld& FuzzWorld::get() {
    static FuzzWorld world;
    return world;
}

FuzzWorld::~FuzzWorld() {
    // A crash leaves the folder behind, with the files of the input that made it.
    std::error_code ec;
    fs::remove_all(m_root, ec);
}

FuzzWorld::FuzzWorld() {
    // The final 0 keeps a value that is already set, so a driver chosen in the environment wins.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    // GB_FUZZ_ECHO=1 prints the game's log lines, to see what an input does.
    gb::LogCapture::setEchoToStderr(std::getenv("GB_FUZZ_ECHO") != nullptr);
    gb::LogCapture::setCapacity(64);
    // In memory where there is such a folder: the store syncs every flush.
    std::error_code ec;
    const fs::path base =
        fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
    // mkdtemp replaces the X's in place, which is why it gets a writable string; on success that
    // string is the folder's name.
    std::string pattern = (base / "gbfuzz-XXXXXX").string();
    m_root = mkdtemp(&pattern[0]) ? pattern : std::string("/tmp");
    m_assets = m_root + "/assets";
    m_data = m_root + "/data";
    fs::create_directories(m_assets + "/res");
    fs::create_directories(m_data);
    gb::FileUtils& files = gb::FileUtils::instance();
    files.reset();
    files.addRoot(m_assets);
    // This is why targets write "res/x" but load plain "x".
    files.addSearchPath("res/");
    gb::Clock::useVirtual(1700000000);
    gb::sdl::installCodecs();
    gb::Director* director = gb::Director::getInstance();
    director->setFrameSize(480, 800);
    director->setDesignResolutionSize(480, 800, gb::ResolutionPolicy::FixedWidth);
    director->runWithScene(gb::Scene::create());
    director->mainLoop(0.f);
}

std::string FuzzWorld::writeAsset(const std::string& name, const uint8_t* data, size_t size) const {
    const std::string path = m_assets + "/" + name;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    return path;
}

gb::Scene* FuzzWorld::scene() const {
    return gb::Director::getInstance()->getRunningScene();
}

void FuzzWorld::frames(int count) const {
    for (int i = 0; i < count; ++i) gb::Director::getInstance()->mainLoop(1.f / 60.f);
}

void FuzzWorld::tidy() const {
    // Nodes go first, and a frame runs without them, before the caches they draw from are emptied.
    // The log is taken last, so it also covers lines written during the cleanup.
    if (gb::Scene* s = scene()) s->removeAllChildren();
    frames(1);
    gb::SpriteFrameCache::getInstance()->removeSpriteFrames();
    gb::LabelBMFont::purgeCachedFonts();
    gb::TextureCache::getInstance()->removeAllTextures();
    gb::LogCapture::take();
}
