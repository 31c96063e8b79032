#pragma once
// A fresh data directory (settings store) and a fresh asset root for each test,
// with the game's resource search paths, the virtual clock, and fresh
// configuration and profile singletons.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../services/TempDir.h"
#include "profile/GameConfig.h"
#include "profile/GlobalData.h"
#include "engine/base/Log.h"
#include "engine/platform/Clock.h"
#include "engine/platform/FileUtils.h"
#include "engine/storage/SettingsStore.h"

class ConfigFixture : public ::testing::Test {
  protected:
    static constexpr int64_t kNow = 1700000000;

    void SetUp() override {
        gb::LogCapture::setEchoToStderr(false);
        gb::LogCapture::take();
        gb::Clock::useVirtual(kNow);
        useAssetRoot(assets.path());
        ASSERT_TRUE(gb::SettingsStore::instance().open(data.path()));
        GlobalData::resetSingletonForTesting();
    }

    void TearDown() override {
        config.reset();
        gb::SettingsStore::instance().close();
        gb::FileUtils::instance().reset();
        gb::Clock::useReal();
        gb::LogCapture::setEchoToStderr(true);
    }

    static void useAssetRoot(const std::string& root) {
        gb::FileUtils& files = gb::FileUtils::instance();
        files.reset();
        files.addRoot(root);
        for (const char* path :
             {"finishLayer/", "currentMissionInfoBar/", "shangdianUi/", "res/", "xinshouyindaoUi/",
              "xinTaoZhuangJieSuoUi/", "xinpaopaokailaileUi/", "MainMapLayer/", "startLayer/"}) {
            files.addSearchPath(path);
        }
    }

    // The app's data files live in the asset tree's "res/" folder.
    void writeAsset(const std::string& name, const std::string& content) {
        assets.write("res/" + name, content);
    }

    GameConfig& makeConfig() {
        config = std::make_unique<GameConfig>();
        config->init();
        return *config;
    }

    // Simulates a restart: the store is closed and reopened, the profile rebuilt.
    void restart() {
        gb::SettingsStore::instance().close();
        ASSERT_TRUE(gb::SettingsStore::instance().open(data.path()));
        GlobalData::resetSingletonForTesting();
        GlobalData::getSingleton().loadUserData();
    }

    static bool logged(const std::vector<std::string>& lines, const std::string& text) {
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
            return line.find(text) != std::string::npos;
        });
    }

    gb::SettingsStore& store() { return gb::SettingsStore::instance(); }

    TempDir data;
    TempDir assets;
    std::unique_ptr<GameConfig> config;
};
