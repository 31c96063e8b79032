// Frames a second of the headless game: started as the executable starts it
// with --level, drawn through the headless run's counting renderer, each
// frame through the one frame entry. A shipped level in play, the board at
// rest with no finger down, a finger down (the aim line laid each frame), and
// shots fired one after another (flight, landing, bursts, falls).
// Target: 10,000 frames a second.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "GameStart.h"
#include "backends/sdl/OffscreenCapture.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/entry/FixedFrame.h"
#include "engine/entry/InputEntry.h"
#include "engine/sprites/Sprite.h"
#include "level/GameLayer.h"

namespace {

constexpr int kLevel = 30;  // one of the middle of the set
constexpr long kMostFramesToPlay = 60L * 60;
// A guide popup closes by the back key once its intro is over.
constexpr long kFramesBetweenBackKeys = 45;

GameLayer* level() {
    return GameLayer::getInstance();
}

bool inPlay() {
    GameLayer* layer = level();
    return layer && layer->isRunning() && layer->gameStep() == GameStep::Play;
}

// Starts the game on the level and plays on until its board stands in play.
bool startLevel(const std::string& dataDirectory) {
    gb::LogCapture::setEchoToStderr(false);
    RunOptions options;
    options.headless = true;
    options.dataDirectory = dataDirectory;
    options.assetRoots = {GB_ASSET_DIR};
    options.hasSeed = true;
    options.seed = 1;
    options.hasClock = true;
    options.clockStart = 1700000000;
    options.level = kLevel;
    startGame(options);
    gb::sdl::installHeadlessDrawing();
    for (long frame = 1; frame <= kMostFramesToPlay; ++frame) {
        gb::FixedFrame::step();
        if (inPlay() && frame > 120) return true;
        if (frame % kFramesBetweenBackKeys == 0) gb::InputEntry::backKey();
    }
    return false;
}

// The touch point `degrees` from the cannon, above the cannon bar.
gb::Vec2 aimAt(float degrees) {
    const float a = degrees * 3.14159265f / 180.f;
    GameLayer* layer = level();
    const gb::Vec2 toTouch =
        layer->convertToWorldSpace(gb::Vec2{}) - gb::Director::getInstance()->getVisibleOrigin();
    return layer->getGunPosition() + gb::Vec2{std::cos(a) * 150.f, std::sin(a) * 150.f} + toTouch;
}

void countFrames(benchmark::State& state) {
    state.counters["frames/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["in play"] = inPlay() ? 1 : 0;
    gb::LogCapture::take();
}

void BM_HeadlessFrameAtRest(benchmark::State& state) {
    for (auto _ : state) gb::FixedFrame::step();
    countFrames(state);
}
BENCHMARK(BM_HeadlessFrameAtRest)->Unit(benchmark::kMicrosecond);

void BM_HeadlessFrameAiming(benchmark::State& state) {
    gb::InputEntry::touch(gb::TouchPhase::Began, 0, aimAt(70.f));
    for (auto _ : state) gb::FixedFrame::step();
    int dots = 0;
    for (const gb::Sprite* dot : level()->aimLine().mainDots()) dots += dot->isVisible() ? 1 : 0;
    gb::InputEntry::touch(gb::TouchPhase::Cancelled, 0, aimAt(70.f));
    state.counters["dots"] = dots;
    countFrames(state);
}
BENCHMARK(BM_HeadlessFrameAiming)->Unit(benchmark::kMicrosecond);

// A shot as soon as the cannon takes one, at aims sweeping the board; the
// level never runs out of moves. A fixed count of frames keeps every run to
// the same shots.
void BM_HeadlessFrameShooting(benchmark::State& state) {
    long frame = 0;
    int shots = 0;
    for (auto _ : state) {
        GameLayer* layer = level();
        if (layer && inPlay() && !layer->shotFlight().turnUnderway() && frame % 12 == 0) {
            layer->setMovesLeft(50);
            const gb::Vec2 touch = aimAt(30.f + static_cast<float>((shots * 37) % 120));
            gb::InputEntry::touch(gb::TouchPhase::Began, 0, touch);
            gb::InputEntry::touch(gb::TouchPhase::Ended, 0, touch);
            ++shots;
        }
        gb::FixedFrame::step();
        ++frame;
    }
    state.counters["shots"] = shots;
    countFrames(state);
}
BENCHMARK(BM_HeadlessFrameShooting)->Unit(benchmark::kMicrosecond)->Iterations(3000);

}  // namespace

int main(int argc, char** argv) {
    std::string folder = (std::filesystem::temp_directory_path() / "gbbench-XXXXXX").string();
    if (!mkdtemp(&folder[0])) return 1;
    if (!startLevel(folder)) return 1;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    stopGame();
    std::filesystem::remove_all(folder);
    return 0;
}
