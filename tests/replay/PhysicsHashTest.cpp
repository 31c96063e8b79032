// A shipped level's board with a few shots fired into it, stepped a fixed
// number of frames: every body's state must come out bit for bit the same, in
// every build type.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "../level/LevelStage.h"
#include "profile/GameConfig.h"
#include "level/GameLayer.h"
#include "profile/LevelData.h"
#include "level/bubble.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace {

// FNV-1a over raw bytes: a float that differs in its last bit changes the hash.
class Fnv1a {
  public:
    void add(const void* data, size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < size; ++i) {
            value_ ^= bytes[i];
            value_ *= 1099511628211ull;
        }
    }
    void add(float f) { add(&f, sizeof f); }
    void add(int i) { add(&i, sizeof i); }
    uint64_t value() const { return value_; }

  private:
    uint64_t value_ = 14695981039346656037ull;
};

struct Shot {
    int code;
    gb::Vec2 from;   // points
    b2Vec2 impulse;  // N s, at the centre
};

constexpr int kLevel = 9;  // level 10: several colours, specials and cats
constexpr int kFrames = 240;
const Shot kShots[] = {
    {1, {240.f, 105.f}, {-1.6f, 9.5f}},
    {2, {240.f, 105.f}, {3.1f, 8.8f}},
    {3, {240.f, 105.f}, {0.4f, 10.2f}},
};
// Fires one shot every 20 frames.
constexpr int kShotInterval = 20;

class PhysicsHash : public ::testing::Test {
  protected:
    void SetUp() override {
        gb::LogCapture::setEchoToStderr(false);
        gb::FileUtils& files = gb::FileUtils::instance();
        files.reset();
        files.addRoot(std::string(GB_SOURCE_DIR) + "/assets");
        files.addSearchPath("res/");
        config = std::make_unique<GameConfig>();
        config->init();
        ASSERT_GT(config->getCol(), 0);
        level = config->getLevelData(kLevel);
        ASSERT_NE(level, nullptr);

        layer = GameLayer::create();
        ASSERT_NE(layer, nullptr);
        layer->retain();
        layer->onEnter();
        layer->m_screenHeight = 800.f;
        layer->resetWord();
        layer->m_levelData = level;
        const float cell = 2.f * config->getBubbleRadius();
        ASSERT_TRUE(layer->initializeBubbleMap(gb::Rect{{0.f, 200.f}, {480.f, 525.f}}, cell));
        layer->board().setLineCount(layer->board().rows());
        ASSERT_TRUE(layer->initBubbleStateMap(layer->board().rows()));
        // The board bubbles hang on their springs as in play.
        for (auto [key, b] : layer->boardBubbles()) {
            if (b->state == 0) continue;
            b->addB2Body(false);
            b->addB2Joint(layer->getCeilingBody());
        }
    }
    void TearDown() override {
        layer->clearMap();
        layer->onExit();
        layer->release();
        config.reset();
        gb::FileUtils::instance().reset();
        gb::LogCapture::take();
        gb::LogCapture::setEchoToStderr(true);
    }

    void fire(const Shot& s) {
        auto* shot = new bubble();
        shot->state = s.code;
        shot->setFilterTypeByState();
        shot->m_position = s.from;
        shot->m_phase = BubblePhase::Flying;
        shot->m_isShot = true;
        shot->addB2Body(false);
        shot->m_body->ApplyLinearImpulseToCenter(s.impulse, true);
        layer->shotFlight().track(shot);
        layer->shotFlight().markShooting(false);
    }

    // One frame of the level: the world steps, bubbles follow their bodies and
    // shots that touched something take their cell.
    void frame() {
        layer->stepWorld();
        for (bubble* b : layer->shotFlight().inFlight()) b->update(1.f / 60.f);
        for (auto [key, b] : layer->boardBubbles())
            if (b->m_body) b->update(1.f / 60.f);
        const std::list<bubble*> landed = layer->shotFlight().waitingToLand();
        for (bubble* b : landed) {
            const int key = layer->setBubbleToMap(b);
            landedKeys.push_back(key);
            if (key >= 0) layer->shotFlight().untrack(b);
        }
    }

    uint64_t play(const Shot* shots, size_t count, int frames) {
        for (int f = 0; f < frames; ++f) {
            if (f % kShotInterval == 0 && static_cast<size_t>(f / kShotInterval) < count)
                fire(shots[f / kShotInterval]);
            frame();
        }
        Fnv1a hash;
        int bodies = 0;
        for (b2Body* body = layer->getWorld()->GetBodyList(); body; body = body->GetNext()) {
            const b2Vec2 p = body->GetPosition();
            const b2Vec2 v = body->GetLinearVelocity();
            for (float f : {p.x, p.y, body->GetAngle(), v.x, v.y, body->GetAngularVelocity()})
                hash.add(f);
            ++bodies;
        }
        for (int key : landedKeys) hash.add(key);
        bodyCount = bodies;
        return hash.value();
    }

    std::unique_ptr<GameConfig> config;
    LevelData* level = nullptr;
    GameLayer* layer = nullptr;
    std::vector<int> landedKeys;
    int bodyCount = 0;
};

// Changes only when the board, the shots or the physics change on purpose;
// the failure prints the new value.
constexpr uint64_t kExpectedHash = 0xcaeb1ff85f27784eull;

}  // namespace

TEST_F(PhysicsHash, FixedShotsIntoAShippedBoardGiveTheCommittedHash) {
    const uint64_t hash = play(kShots, std::size(kShots), kFrames);
    EXPECT_GT(bodyCount, 20);
    EXPECT_EQ(landedKeys.size(), std::size(kShots)) << "every shot should land";
    char text[32];
    std::snprintf(text, sizeof text, "0x%016llxull", static_cast<unsigned long long>(hash));
    EXPECT_EQ(hash, kExpectedHash) << "hash now " << text;
}

// The hash must see a shot's impulse off in its last bit and a frame more.
TEST_F(PhysicsHash, OneImpulseBitOrOneFrameChangesTheHash) {
    struct Case {
        const char* what;
        int frames;
        bool nudgeImpulse;
    } cases[] = {{"one frame more", kFrames + 1, false}, {"impulse one ulp off", kFrames, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        std::vector<Shot> shots(std::begin(kShots), std::end(kShots));
        if (c.nudgeImpulse) shots[1].impulse.x = std::nextafter(shots[1].impulse.x, 10.f);
        EXPECT_NE(play(shots.data(), shots.size(), c.frames), kExpectedHash);
    }
}

// ---- The golden level's shots played through the level's own frame ----

namespace {

// The aims of scripts/level_shots.json, at the frames they are released:
// into the pair, off the right wall, at the ceiling.
struct Aim {
    int frame;
    gb::Vec2 at;
};
const Aim kLevelShots[] = {{284, {48.f, 571.f}}, {396, {437.f, 478.f}}, {525, {250.f, 600.f}}};
constexpr int kLevelFrames = 620;

class LevelShotsHash : public ::testing::Test {
  protected:
    void SetUp() override {
        stage.open();
        stage.useAssets({std::string(GB_SOURCE_DIR) + "/tests/replay/assets/level_shots",
                         std::string(GB_SOURCE_DIR) + "/assets"});
    }
    void TearDown() override { stage.close(); }

    // Plays the level, releasing each aim at its frame; hashes every body.
    uint64_t play(const std::vector<Aim>& aims, int frames) {
        GameLayer* layer = stage.enter(17);
        size_t next = 0;
        for (int f = 1; f <= frames; ++f) {
            if (next < aims.size() && aims[next].frame == f) {
                layer->ccTouchesBegan(aims[next].at);
                layer->ccTouchesEnded(aims[next].at);
                ++next;
            }
            stage.frame();
        }
        shots = layer->shotFlight().firedThisLevel();
        Fnv1a hash;
        bodies = 0;
        for (b2Body* body = layer->getWorld()->GetBodyList(); body; body = body->GetNext()) {
            const b2Vec2 p = body->GetPosition();
            const b2Vec2 v = body->GetLinearVelocity();
            for (float x : {p.x, p.y, body->GetAngle(), v.x, v.y, body->GetAngularVelocity()})
                hash.add(x);
            ++bodies;
        }
        expectedBodies = 2;  // the ceiling and the walls
        for (auto [key, b] : layer->boardBubbles()) {
            hash.add(b->state);
            expectedBodies += b->state > 0 ? 1 : 0;
        }
        expectedBodies += (layer->cannon().gun() ? 1 : 0) + (layer->cannon().next() ? 1 : 0);
        return hash.value();
    }

    LevelStage stage;
    int shots = 0;
    int bodies = 0;
    int expectedBodies = 0;  // one for each bubble on the board or in the queue
};

// Changes when the level, the shots, their landing or the physics change on
// purpose; the failure prints the new value.
constexpr uint64_t kLevelShotsHash = 0x25cb2932443f7952ull;

}  // namespace

TEST_F(LevelShotsHash, TheGoldenLevelsShotsGiveTheCommittedHash) {
    const uint64_t hash = play({std::begin(kLevelShots), std::end(kLevelShots)}, kLevelFrames);
    EXPECT_EQ(shots, 3);
    // Burst and fallen bubbles took their bodies with them; no shot is left over.
    EXPECT_EQ(bodies, expectedBodies);
    char text[32];
    std::snprintf(text, sizeof text, "0x%016llxull", static_cast<unsigned long long>(hash));
    EXPECT_EQ(hash, kLevelShotsHash) << "hash now " << text;
}

TEST_F(LevelShotsHash, AnAimOnePointOffChangesTheHash) {
    std::vector<Aim> aims(std::begin(kLevelShots), std::end(kLevelShots));
    aims[1].at.x += 1.f;
    EXPECT_NE(play(aims, kLevelFrames), kLevelShotsHash);
}
