#pragma once
// A fresh settings store in a temporary directory and a recording audio device,
// so each test starts like a first launch.
#include <gtest/gtest.h>

#include <cstdlib>
#include <initializer_list>
#include <string>

#include "engine/audio/AudioEngine.h"
#include "engine/audio/NullAudioBackend.h"
#include "backends/sdl/SdlCodecs.h"
#include "engine/director/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/storage/SettingsStore.h"

class FreshStoreTest : public ::testing::Test {
  protected:
    void SetUp() override {
        char pattern[] = "/tmp/gb-frame-XXXXXX";
        m_dir = mkdtemp(pattern);
        gb::SettingsStore::instance().close();
        ASSERT_TRUE(gb::SettingsStore::instance().open(m_dir));
        auto backend = std::make_unique<gb::NullAudioBackend>();
        m_audio = backend.get();
        gb::AudioEngine::getInstance()->setBackend(std::move(backend));
    }
    void TearDown() override {
        gb::SettingsStore::instance().close();
        gb::AudioEngine::getInstance()->setBackend(nullptr);
        std::string command = "rm -rf '" + m_dir + "'";
        (void)std::system(command.c_str());
    }
    // A 480 x 800 frame over the shipped asset tree with these search paths.
    static void useShippedAssets(std::initializer_list<const char*> searchPaths) {
        gb::sdl::installCodecs();
        gb::Director* director = gb::Director::getInstance();
        director->setFrameSize(480, 800);
        director->setDesignResolutionSize(480, 800, gb::ResolutionPolicy::FixedWidth);
        auto& files = gb::FileUtils::instance();
        files.setRoots({GB_ASSET_DIR});
        for (const char* path : searchPaths) files.addSearchPath(path);
    }
    // Recorded audio calls since the previous take.
    std::vector<std::string> takeAudioCalls() {
        auto calls = m_audio->calls();
        m_audio->clearCalls();
        return calls;
    }

    std::string m_dir;
    gb::NullAudioBackend* m_audio = nullptr;
};
