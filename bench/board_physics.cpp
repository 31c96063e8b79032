// The board of a 40-row level and the per-frame physics step, built the way a
// level builds it: the shipped board constants (10 columns, bubble radius 24),
// the board scrolled so its lowest bubble rests in the band above the dead
// line, and springs only for the cells in view (the scroll takes bodies away
// from cells above the screen). Each iteration is one world step plus the
// bubbles following their bodies, so the reported time is the time per step.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "FortyRowBoard.h"
#include "level/bubble.h"
#include "engine/base/Log.h"

namespace {

constexpr float kDeadLine = 210.f;

// Moves the ceiling body and every cell's home and drawn position by dy.
void moveBoard(GameLayer* layer, float dy) {
    b2Body* ceiling = layer->getCeilingBody();
    ceiling->SetTransform(ceiling->GetPosition() + b2Vec2(0.f, dy * PIXEL_METER_RADIO), 0.f);
    for (auto [key, b] : layer->boardBubbles()) {
        b->m_staticPosition.y += dy;
        b->m_position.y += dy;
    }
}

// After a scroll: cells in view are woken, and the filled ones get a body and
// a spring; cells above the screen lose theirs. `allRows` gives every filled
// cell a spring instead, to show what the rule saves.
void giveBodies(GameLayer* layer, bool allRows) {
    for (auto [key, b] : layer->boardBubbles()) {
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
    for (auto [key, b] : layer->boardBubbles()) {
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
    for (auto [key, b] : layer->boardBubbles()) b->update(1.f / 60.f);
}

void BM_BuildFortyRowBoard(benchmark::State& state) {
    gb::LogCapture::setEchoToStderr(false);  // no art loaded: every sprite logs
    BoardConfig config;
    LevelData level = fortyRowLevel(config.columns());
    for (auto _ : state) {
        GameLayer* layer = buildBoard(level, config.radius());
        scrollIntoBand(layer, config.radius());
        giveBodies(layer, false);
        benchmark::DoNotOptimize(layer->boardBubbles().size());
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
