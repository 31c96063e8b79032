// What a landed shot costs to decide on a full 40-row board: its match
// (getEraseBubbles) and the search for what would no longer hang
// (getSeparateBubble), which floods every bubble from the top row. Neither
// changes the board, so every iteration decides the same shot again.
// Argument: the shot, 0 a colour bubble, 1 a bomb, 2 a six-colour bubble.
#include <benchmark/benchmark.h>

#include <vector>

#include "FortyRowBoard.h"
#include "level/bubble.h"
#include "engine/base/Log.h"

namespace {

int shotCode(int kind, int neighbourColour) {
    switch (kind) {
        case 1:
            return BUBBLE_BOMB;
        case 2:
            return BUBBLE_SIX_COLOUR;
        default:
            return neighbourColour;
    }
}

void BM_LandedShotMatchAndSeparation(benchmark::State& state) {
    gb::LogCapture::setEchoToStderr(false);  // no art loaded: every sprite logs
    BoardConfig config;
    LevelData level = fortyRowLevel(config.columns());
    GameLayer* layer = buildBoard(level, config.radius());
    // The shot lands in the first free row, under the middle of the board,
    // in the colour of the bubble it touches above.
    const int columns = layer->board().columns();
    const int key = level.totalLineNum * columns + columns / 2;
    bubble* shot = layer->bubbleAt(key);
    shot->state = shotCode(static_cast<int>(state.range(0)), layer->bubbleAt(key - columns)->state);
    shot->setFilterTypeByState();

    std::vector<int> dropping;
    size_t bursting = 0;
    for (auto _ : state) {
        layer->getEraseBubbles(key);
        layer->getSeparateBubble(dropping);
        bursting = layer->m_eraseList.size();
        benchmark::DoNotOptimize(dropping.data());
        dropping.clear();
    }
    state.counters["bursting"] = static_cast<double>(bursting);
    state.counters["bubbles"] = static_cast<double>(layer->getBubblesNumber(FILTER_ANY));
    layer->release();
    gb::LogCapture::take();
}
BENCHMARK(BM_LandedShotMatchAndSeparation)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
