#pragma once
// The board of a 40-row level, built the way a level builds it, with the
// shipped board constants (10 columns, bubble radius 24).
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "profile/GameConfig.h"
#include "level/GameLayer.h"
#include "profile/LevelData.h"
#include "engine/platform/FileUtils.h"

inline constexpr float kScreenHeight = 800.f;

// A configuration file with the shipped board constants, in a fresh folder.
class BoardConfig {
  public:
    BoardConfig() {
        m_dir = (std::filesystem::temp_directory_path() / "gbbench-XXXXXX").string();
        if (!mkdtemp(&m_dir[0])) return;
        std::filesystem::create_directories(m_dir + "/res");
        std::ofstream(m_dir + "/res/config") << R"({"col": 10, "bubbleRadius": 24})";
        gb::FileUtils::instance().reset();
        gb::FileUtils::instance().addRoot(m_dir);
        gb::FileUtils::instance().addSearchPath("res/");
        m_config = std::make_unique<GameConfig>();
        m_config->init();
    }
    ~BoardConfig() {
        m_config.reset();
        gb::FileUtils::instance().reset();
        std::filesystem::remove_all(m_dir);
    }
    int columns() const { return m_config->getCol(); }
    float radius() const { return m_config->getBubbleRadius(); }

  private:
    std::string m_dir;
    std::unique_ptr<GameConfig> m_config;
};

// Random colours; like the shipped levels, a shifted row leaves its last cell
// (the half cell past the right wall) empty.
inline LevelData fortyRowLevel(int columns) {
    LevelData level;
    level.totalLineNum = 40;
    level.targetbubble = 30;
    srand48(7);
    for (int r = 0; r < level.totalLineNum; ++r) {
        std::vector<int> row(columns);
        for (int& code : row) code = 1 + static_cast<int>(lrand48() % 7);
        if (r % 2 != 0) row.back() = 0;
        level.targetGrids.push_back(row);
    }
    return level;
}

// What a level start does with the board.
inline GameLayer* buildBoard(LevelData& level, float radius) {
    GameLayer* layer = GameLayer::create();
    layer->retain();
    layer->m_screenHeight = kScreenHeight;
    layer->m_levelData = &level;
    layer->initializeBubbleMap(gb::Rect{{0.f, 200.f}, {480.f, kScreenHeight - 275.f}}, 2 * radius);
    layer->resetWord();
    layer->clearMap();
    layer->board().setLineCount(layer->board().rows());
    layer->initBubbleStateMap(layer->board().rows());
    return layer;
}
