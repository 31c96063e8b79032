// One frame of the level layer, logic and physics without drawing, on the
// heaviest shipped level (the most bubbles), with a whirlwind bubble in the
// cannon and a finger down, so all three aim lines are laid every frame.
// Target: 100 us a frame.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "profile/GameConfig.h"
#include "level/GameLayer.h"
#include "profile/LevelData.h"
#include "common/VisibleRect.h"
#include "level/bubble.h"
#include "engine/director/Director.h"
#include "engine/base/Log.h"
#include "engine/platform/Clock.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Scene.h"
#include "engine/sprites/Sprite.h"
#include "engine/storage/SettingsStore.h"

namespace {

// Counts codes above zero; an empty cell is 0 and adds nothing.
int bubblesOf(const LevelData& level) {
    int n = 0;
    for (const auto& row : level.targetGrids)
        for (int code : row) n += code > 0 ? 1 : 0;
    return n;
}

// Brings the heaviest level into play on construction and takes it all down on destruction. The
// director, file utilities, settings store and clock it sets up are shared by the whole process,
// so two of these must not be alive at once.
class LevelOnStage {
  public:
    LevelOnStage() {
        gb::LogCapture::setEchoToStderr(false);
        // Time comes from frame() rather than the wall clock, so the lead-up does not depend on
        // the machine's speed.
        gb::Clock::useVirtual(1700000000);
        // mkdtemp fills in the X's in place, so m_store then names the real folder, which the
        // destructor removes.
        m_store = (std::filesystem::temp_directory_path() / "gbbench-XXXXXX").string();
        if (mkdtemp(&m_store[0])) gb::SettingsStore::instance().open(m_store);
        gb::Director* director = gb::Director::getInstance();
        director->setFrameSize(480, 800);
        director->setDesignResolutionSize(480, 800, gb::ResolutionPolicy::FixedWidth);
        VisibleRect::reset();
        gb::FileUtils& files = gb::FileUtils::instance();
        files.reset();
        files.addRoot(GB_ASSET_DIR);
        files.addSearchPath("res/");
        m_config = std::make_unique<GameConfig>();
        m_config->init();
        int heaviest = 0;
        for (int i = 0; i < 60; ++i) {
            const LevelData* level = m_config->getLevelData(i);
            // The strict comparison keeps the first of equals: counts of 80, 95, 95 choose index
            // 1. Level 0 has to exist, since the best so far is dereferenced unchecked.
            if (level && bubblesOf(*level) > bubblesOf(*m_config->getLevelData(heaviest)))
                heaviest = i;
        }
        // The number is counted from 1 for the report, while the config takes the index: index 29
        // is level 30.
        m_levelNumber = heaviest + 1;
        m_config->setCurrentLevel(heaviest);

        gb::Scene* scene = gb::Scene::create();
        m_layer = GameLayer::create();
        scene->addChild(m_layer);
        m_layer->startGame();
        director->runWithScene(scene);
        // The intro, ready-go and the board settling into its band.
        for (int i = 0; i < 1200 && m_layer->gameStep() != GameStep::Play; ++i) frame();
        // Two more seconds of frames at 60 a second, run after the wait above, which gives up
        // after 1200.
        for (int i = 0; i < 120; ++i) frame();
        m_layer->unscheduleUpdate();  // the benchmark runs the frame itself
        m_layer->setReloadBubble(BUBBLE_WHIRLWIND);
        // No end of this touch is sent, so the finger stays down throughout the measurement.
        m_layer->ccTouchesBegan(gb::Vec2{300.f, 600.f});
    }
    ~LevelOnStage() {
        // The director gets its last pass while the config, file roots and store are still in
        // place; they go after it.
        gb::Director::getInstance()->end();
        gb::Director::getInstance()->mainLoop(1.f / 60);
        m_config.reset();
        gb::FileUtils::instance().reset();
        gb::SettingsStore::instance().close();
        std::filesystem::remove_all(m_store);
        gb::LogCapture::take();
    }

    // Use the pointer only while this object lives: no reference is retained here for the caller.
    GameLayer* layer() const { return m_layer; }
    int levelNumber() const { return m_levelNumber; }

  private:
    // The clock moves before the loop runs, so the frame sees its own time. The measured loops
    // call the layer directly and do not pass through here.
    void frame() {
        gb::Clock::advanceFrame();
        gb::Director::getInstance()->mainLoop(1.f / 60);
    }

    std::string m_store;
    std::unique_ptr<GameConfig> m_config;
    GameLayer* m_layer = nullptr;
    int m_levelNumber = 0;
};

int shownDots(const std::vector<gb::Sprite*>& dots) {
    int n = 0;
    for (const gb::Sprite* dot : dots) n += dot->isVisible() ? 1 : 0;
    return n;
}

void BM_LevelFrameWithThreeAimLines(benchmark::State& state) {
    // Built outside the timed loop, so loading and the intro are not part of the reported time.
    LevelOnStage stage;
    GameLayer* layer = stage.layer();
    for (auto _ : state) {
        layer->update(1.f / 60);
        // Makes the compiler treat memory as read here, so the frame's writes cannot be optimised
        // away.
        benchmark::ClobberMemory();
    }
    // Read after the loop, so the counters describe the board as the last frame left it.
    state.counters["level"] = stage.levelNumber();
    state.counters["bubbles"] = layer->getBubblesNumber(FILTER_ANY);
    state.counters["dots"] = shownDots(layer->aimLine().mainDots()) +
                             shownDots(layer->aimLine().leftDots()) +
                             shownDots(layer->aimLine().rightDots());
    gb::LogCapture::take();
}
BENCHMARK(BM_LevelFrameWithThreeAimLines)->Unit(benchmark::kMicrosecond);

// The world's step alone on the same board, for the share of the frame that
// is physics.
void BM_LevelWorldStepOnly(benchmark::State& state) {
    LevelOnStage stage;
    GameLayer* layer = stage.layer();
    int bodies = 0;
    // Walks Box2D's linked list of bodies before timing starts. Bodies of every type count, asleep
    // or awake.
    for (b2Body* b = layer->getWorld()->GetBodyList(); b; b = b->GetNext()) ++bodies;
    for (auto _ : state) {
        layer->stepWorld();
        benchmark::ClobberMemory();
    }
    state.counters["bodies"] = bodies;
    gb::LogCapture::take();
}
BENCHMARK(BM_LevelWorldStepOnly)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
