#pragma once
// A level scene running on the director: a configuration of 12 columns and a
// bubble radius of 20 points with one level built from the test's rows, a
// fresh settings store and a virtual clock. Frames are exactly 1/60 s.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "../services/TempDir.h"
#include "GameConfig.h"
#include "GameLayer.h"
#include "VisibleRect.h"
#include "bubble.h"
#include "engine/director/Director.h"
#include "engine/base/Log.h"
#include "engine/platform/Clock.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Scene.h"
#include "engine/storage/SettingsStore.h"

class LevelTest : public ::testing::Test {
  public:
    static constexpr int kColumns = 12;
    static constexpr float kFrame = 1.f / 60;

    struct Level {
        std::vector<std::vector<int>> rows;
        int moves = 20;
        int forcedFirst = 0;
        int forcedSecond = 0;
    };
    static std::vector<int> fullRow(int code) { return std::vector<int>(kColumns, code); }

  protected:
    void SetUp() override {
        gb::LogCapture::setEchoToStderr(false);
        gb::Clock::useVirtual(1700000000);
        gb::SettingsStore::instance().close();
        ASSERT_TRUE(gb::SettingsStore::instance().open(store.path()));
        director->setFrameSize(480, 800);
        director->setDesignResolutionSize(480, 800, gb::ResolutionPolicy::FixedWidth);
        VisibleRect::reset();
        srand48(1);
    }
    void TearDown() override {
        director->end();
        director->mainLoop(kFrame);
        config.reset();
        gb::FileUtils::instance().reset();
        gb::SettingsStore::instance().close();
        gb::LogCapture::take();
        gb::LogCapture::setEchoToStderr(true);
    }

    // Builds the level scene as the controller does and runs its first frame.
    void start(const Level& level) {
        std::ostringstream grid;
        for (size_t r = 0; r < level.rows.size(); ++r)
            for (int c = 0; c < kColumns; ++c) {
                const auto& row = level.rows[r];
                grid << (r || c ? "," : "") << (c < static_cast<int>(row.size()) ? row[c] : 0);
            }
        std::ostringstream text;
        text << R"({"col": 12, "bubbleRadius": 20, "level": [{"targetbubble": )" << level.moves
             << R"(, "totalLineNum": )" << level.rows.size() << R"(, "forcedFirstBubble": )"
             << level.forcedFirst << R"(, "forcedSecondBubble": )" << level.forcedSecond
             << R"(, "targetGrids": [)" << grid.str() << "]}]}";
        assets.write("res/config", text.str());
        gb::FileUtils& files = gb::FileUtils::instance();
        files.reset();
        files.addRoot(assets.path());
        files.addSearchPath("res/");
        config = std::make_unique<GameConfig>();
        config->init();
        ASSERT_EQ(config->getCol(), kColumns);
        config->setCurrentLevel(0);

        gb::Scene* scene = gb::Scene::create();
        layer = GameLayer::create();
        ASSERT_NE(layer, nullptr);
        scene->addChild(layer);
        layer->startGame();
        director->runWithScene(scene);
        frame(2);  // the scene enters in the first frame, the layer's update runs from the second
    }

    // Starts a level and goes straight to play, past the intro and ready-go.
    void play(const Level& level) {
        start(level);
        layer->stopAllActions();
        layer->m_gameStep = 5;
    }

    void frame(int n = 1) {
        for (int i = 0; i < n; ++i) {
            gb::Clock::advanceFrame();
            director->mainLoop(kFrame);
        }
    }

    bubble* cell(int key) { return layer->m_bubbleStaticMap.at(key); }
    static int key(int row, int column) { return row * kColumns + column; }
    TempDir assets, store;
    std::unique_ptr<GameConfig> config;
    gb::Director* director = gb::Director::getInstance();
    GameLayer* layer = nullptr;
};
