#pragma once
// What a level scene needs around it in a test: a fresh settings store, the
// virtual clock, a 480 x 800 frame, the game's random stream seeded, and a
// configuration read from the given asset roots. enter() builds the level
// scene the way the controller does; frames are exactly 1/60 s.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../services/TempDir.h"
#include "profile/GameConfig.h"
#include "level/GameLayer.h"
#include "common/VisibleRect.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/platform/Clock.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Scene.h"
#include "engine/storage/SettingsStore.h"

class LevelStage {
  public:
    static constexpr float kFrame = 1.f / 60;

    void open() {
        gb::LogCapture::setEchoToStderr(false);
        gb::Clock::useVirtual(1700000000);
        gb::SettingsStore::instance().close();
        ASSERT_TRUE(gb::SettingsStore::instance().open(m_store.path()));
        director->setFrameSize(480, 800);
        director->setDesignResolutionSize(480, 800, gb::ResolutionPolicy::FixedWidth);
        VisibleRect::reset();
        srand48(1);
    }
    void close() {
        director->end();
        director->mainLoop(kFrame);
        config.reset();
        gb::FileUtils::instance().reset();
        gb::SettingsStore::instance().close();
        gb::LogCapture::take();
        gb::LogCapture::setEchoToStderr(true);
    }

    // Reads the configuration from these roots, first found first.
    void useAssets(const std::vector<std::string>& roots) {
        gb::FileUtils& files = gb::FileUtils::instance();
        files.reset();
        for (const std::string& root : roots) files.addRoot(root);
        files.addSearchPath("res/");
        config = std::make_unique<GameConfig>();
        config->init();
    }

    // The level scene of the 0-based level, built and started, not yet entered:
    // the first frame enters it.
    GameLayer* enter(int levelIndex) {
        config->setCurrentLevel(levelIndex);
        gb::Scene* scene = gb::Scene::create();
        GameLayer* layer = GameLayer::create();
        scene->addChild(layer);
        layer->startGame();
        director->runWithScene(scene);
        return layer;
    }

    void frame(int n = 1) {
        for (int i = 0; i < n; ++i) {
            gb::Clock::advanceFrame();
            director->mainLoop(kFrame);
        }
    }

    std::unique_ptr<GameConfig> config;
    gb::Director* director = gb::Director::getInstance();

  private:
    TempDir m_store;
};
