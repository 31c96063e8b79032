// Building a 40-row board and stepping the world with every board bubble on
// its spring: the cost of the per-frame physics step of a full level.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "GameLayer.h"
#include "bubble.h"

namespace {

constexpr int kColumns = 12;

BoardLevel fortyRowLevel() {
    BoardLevel level;
    level.totalLineNum = 40;
    level.targetbubble = 30;
    srand48(7);
    for (int r = 0; r < level.totalLineNum; ++r) {
        std::vector<int> row(kColumns);
        for (int& code : row) code = 1 + static_cast<int>(lrand48() % 7);
        level.targetGrids.push_back(row);
    }
    return level;
}

GameLayer* buildBoard(const BoardLevel& level, int rowsWithBodies = 1000) {
    GameLayer* layer = GameLayer::create();
    layer->retain();
    layer->m_screenHeight = 800.f;
    layer->resetWord();
    layer->setBoardLevel(&level, kColumns);
    layer->initializeBubbleMap(gb::Rect{{0.f, 200.f}, {480.f, 525.f}}, 40.f);
    layer->clearMap();
    layer->m_lineCount = layer->m_rowNum;
    layer->initBubbleStateMap(layer->m_rowNum);
    for (auto& [key, b] : layer->m_bubbleStaticMap) {
        if (b->state == 0 || key / kColumns >= rowsWithBodies) continue;
        b->m_position = b->m_staticPosition;
        b->addB2Body(false);
        b->addB2Joint(layer->getCeilingBody());
    }
    return layer;
}

void BM_BuildFortyRowBoard(benchmark::State& state) {
    const BoardLevel level = fortyRowLevel();
    for (auto _ : state) {
        GameLayer* layer = buildBoard(level);
        benchmark::DoNotOptimize(layer->m_bubbleStaticMap.size());
        layer->release();
    }
}
BENCHMARK(BM_BuildFortyRowBoard)->Unit(benchmark::kMillisecond);

// 600 steps per iteration; per_step_ms is the reported time / 600. The argument
// is how many rows from the top have bodies: all 40, or the 15 or so that fit
// on the screen (the board gives bodies only to the cells in view).
void BM_SixHundredStepsOnSprings(benchmark::State& state) {
    const BoardLevel level = fortyRowLevel();
    GameLayer* layer = buildBoard(level, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        for (int i = 0; i < 600; ++i) {
            layer->stepWorld();
            for (auto& [key, b] : layer->m_bubbleStaticMap) b->update(1.f / 60.f);
        }
    }
    state.counters["per_step_ms"] = benchmark::Counter(
        600.0 * 1e-3, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    layer->release();
}
BENCHMARK(BM_SixHundredStepsOnSprings)->Arg(40)->Arg(15)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
