// The board of a 40-row level and the per-frame physics step, built the way a
// level builds it: the shipped board constants (10 columns, bubble radius 24),
// the board scrolled so its lowest bubble rests in the band above the dead
// line, and springs only for the cells in view (the scroll takes bodies away
// from cells above the screen). Each iteration is one world step plus the
// bubbles following their bodies, so the reported time is the time per step.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "GameConfig.h"
#include "GameLayer.h"
#include "LevelData.h"
#include "bubble.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace {

constexpr float kScreenHeight = 800.f;
constexpr float kDeadLine = 210.f;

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
LevelData fortyRowLevel(int columns) {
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
GameLayer* buildBoard(LevelData& level, float radius) {
    GameLayer* layer = GameLayer::create();
    layer->retain();
    layer->m_screenHeight = kScreenHeight;
    layer->m_levelData = &level;
    layer->initializeBubbleMap(gb::Rect{{0.f, 200.f}, {480.f, kScreenHeight - 275.f}}, 2 * radius);
    layer->resetWord();
    layer->clearMap();
    layer->m_lineCount = layer->m_rowNum;
    layer->initBubbleStateMap(layer->m_rowNum);
    return layer;
}

// Moves the ceiling body and every cell's home and drawn position by dy.
void moveBoard(GameLayer* layer, float dy) {
    b2Body* ceiling = layer->getCeilingBody();
    ceiling->SetTransform(ceiling->GetPosition() + b2Vec2(0.f, dy * PIXEL_METER_RADIO), 0.f);
    for (auto& [key, b] : layer->m_bubbleStaticMap) {
        b->m_staticPosition.y += dy;
        b->m_position.y += dy;
    }
}

// After a scroll: cells in view are woken, and the filled ones get a body and
// a spring; cells above the screen lose theirs. `allRows` gives every filled
// cell a spring instead, to show what the rule saves.
void giveBodies(GameLayer* layer, bool allRows) {
    for (auto& [key, b] : layer->m_bubbleStaticMap) {
        if (allRows || b->m_staticPosition.y < layer->m_screenHeight) {
            b->setB2BodyAwakeActive(true, true);
            if (b->state != 0 && !b->m_body) {
                b->addB2Body(false);
                b->addB2Joint(layer->getCeilingBody());
            }
        } else {
            b->removeB2Body();
        }
    }
}

// Scrolls the board so its lowest bubble rests 6 radii above the dead line.
void scrollIntoBand(GameLayer* layer, float radius) {
    float lowest = 1e9f;
    for (auto& [key, b] : layer->m_bubbleStaticMap) {
        if (b->state != 0) lowest = std::min(lowest, b->m_staticPosition.y);
    }
    moveBoard(layer, kDeadLine + 6 * radius - lowest);
}

int bodyCount(GameLayer* layer) {
    return layer->getWorld()->GetBodyCount() - 2;  // less the ceiling and the walls
}

int awakeCount(GameLayer* layer) {
    int n = 0;
    for (b2Body* b = layer->getWorld()->GetBodyList(); b; b = b->GetNext())
        n += b->GetType() == b2_dynamicBody && b->IsAwake();
    return n;
}

void stepFrame(GameLayer* layer) {
    layer->stepWorld();
    for (auto& [key, b] : layer->m_bubbleStaticMap) b->update(1.f / 60.f);
}

void BM_BuildFortyRowBoard(benchmark::State& state) {
    gb::LogCapture::setEchoToStderr(false);  // no art loaded: every sprite logs
    BoardConfig config;
    LevelData level = fortyRowLevel(config.columns());
    for (auto _ : state) {
        GameLayer* layer = buildBoard(level, config.radius());
        scrollIntoBand(layer, config.radius());
        giveBodies(layer, false);
        benchmark::DoNotOptimize(layer->m_bubbleStaticMap.size());
        layer->release();
        gb::LogCapture::take();
    }
}
BENCHMARK(BM_BuildFortyRowBoard)->Unit(benchmark::kMillisecond);

// The board at rest in the band: 600 steps (10 s of play). Argument 0: the
// cells in view have springs, as in the game; 1: every filled cell has one.
void BM_StepBoardAtRest(benchmark::State& state) {
    gb::LogCapture::setEchoToStderr(false);
    BoardConfig config;
    LevelData level = fortyRowLevel(config.columns());
    GameLayer* layer = buildBoard(level, config.radius());
    scrollIntoBand(layer, config.radius());
    giveBodies(layer, state.range(0) != 0);
    for (auto _ : state) stepFrame(layer);
    state.counters["bodies"] = bodyCount(layer);
    state.counters["awake"] = awakeCount(layer);
    layer->release();
    gb::LogCapture::take();
}
BENCHMARK(BM_StepBoardAtRest)->Arg(0)->Arg(1)->Iterations(600)->Unit(benchmark::kMicrosecond);

// The board scrolling at 200 points a second, the intro's speed, half a
// second down and half a second up around the band: every frame moves it and
// wakes every cell in view, so nothing sleeps.
void BM_StepBoardScrolling(benchmark::State& state) {
    gb::LogCapture::setEchoToStderr(false);
    BoardConfig config;
    LevelData level = fortyRowLevel(config.columns());
    GameLayer* layer = buildBoard(level, config.radius());
    scrollIntoBand(layer, config.radius());
    giveBodies(layer, false);
    constexpr float kStep = 200.f / 60.f;
    int frame = 0;
    for (auto _ : state) {
        moveBoard(layer, (frame++ / 30) % 2 == 0 ? -kStep : kStep);
        giveBodies(layer, false);
        stepFrame(layer);
    }
    state.counters["bodies"] = bodyCount(layer);
    state.counters["awake"] = awakeCount(layer);
    layer->release();
    gb::LogCapture::take();
}
BENCHMARK(BM_StepBoardScrolling)->Iterations(600)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
