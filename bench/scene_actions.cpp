// One frame of actions and timers for 10,000 nodes, each running a sequence of
// a move, a scale and a fade.
#include <benchmark/benchmark.h>

#include "engine/actions/Actions.h"
#include "engine/director/ActionManager.h"
#include "engine/director/Director.h"
#include "engine/director/Scheduler.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace {

constexpr float kFrame = 1.f / 60.f;

// withDrawing: the whole director frame (actions, timers, walking the tree
// into the null renderer, draining the pool) rather than actions and timers.
void runFrames(benchmark::State& state, bool withDrawing) {
    using namespace gb;
    Director* director = Director::getInstance();
    director->end();
    Scene* scene = Scene::create();
    director->runWithScene(scene);
    director->mainLoop(0.f);
    const int count = static_cast<int>(state.range(0));
    auto restart = [](Node* node) {
        node->stopAllActions();
        node->runAction(Sequence::create(MoveBy::create(1.f, Vec2(100.f, 50.f)),
                                         ScaleTo::create(1.f, 1.5f), FadeTo::create(1.f, 64),
                                         nullptr));
    };
    std::vector<Node*> nodes;
    for (int i = 0; i < count; ++i) {
        Node* node = Node::create();
        scene->addChild(node);
        restart(node);
        nodes.push_back(node);
    }
    int frame = 0;
    for (auto _ : state) {
        // Keep every sequence busy: restart them all before they run out.
        if (++frame == 170) {
            state.PauseTiming();
            for (Node* node : nodes) restart(node);
            frame = 0;
            state.ResumeTiming();
        }
        if (withDrawing) {
            director->mainLoop(kFrame);
        } else {
            director->getActionManager()->update(kFrame);
            director->getScheduler()->update(kFrame);
        }
    }
    state.SetItemsProcessed(state.iterations() * count);
    director->end();
}

void BM_SceneActionsFrame(benchmark::State& state) {
    runFrames(state, false);
}
void BM_SceneActionsFullFrame(benchmark::State& state) {
    runFrames(state, true);
}

}  // namespace

BENCHMARK(BM_SceneActionsFrame)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SceneActionsFullFrame)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
