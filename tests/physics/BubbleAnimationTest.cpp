/*
 * Checks what a bubble's sprite, body and sound do while it changes, falls, drops or bursts. Each
 * test builds a small board, starts one of the bubble's animations and then moves time on with
 * runActions, reading the sprite just before and just after the moment something should happen.
 * Sprites that leave the board are retained first, since the checks go on after the layer has let
 * go of them. The last test swaps in a recording audio backend and has to put the shared sound
 * state back.
 */
#include <algorithm>
#include <cstdlib>

#include "BoardFixture.h"
#include "engine/director/ActionManager.h"
#include "engine/director/Director.h"
#include "engine/base/Log.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/storage/SettingsStore.h"
#include "common/wmGameSound.h"

namespace {

// Advances only the actions, in steps of 1/60 s; the physics world and the bubbles' own update
// stand still. Adding 0.5 rounds to the nearest frame, so 0.25 s is 15 steps and a float just
// under a whole number loses none.
void runActions(float seconds) {
    gb::ActionManager* actions = gb::Director::getInstance()->getActionManager();
    for (int i = 0; i < static_cast<int>(seconds * 60.f + 0.5f); ++i) actions->update(1.f / 60.f);
}

}  // namespace

TEST_F(BoardTest, ChangeBubbleToItsOwnCodeOnlyFlashes) {
    build({{4}}, 4);
    bubble* b = cell(0);
    ASSERT_NE(b->m_sprite, nullptr);
    gb::Sprite* sprite = b->m_sprite;
    // The new code equals the old one, so the sprite must survive as the same object, still on the
    // layer and with no action left on it.
    b->changeBubble(4, 0.1f, layer, layer->getCeilingBody());
    EXPECT_EQ(b->state, 4);
    EXPECT_EQ(b->m_sprite, sprite);
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 0);
    EXPECT_EQ(sprite->getParent(), layer);
}

TEST_F(BoardTest, ChangeBubbleToNothingLeavesNoSpriteBodyOrJoint) {
    build({{4}}, 4);
    bubble* b = cell(0);
    b->m_position = b->m_staticPosition;
    // The body and joint are made by hand so that the change to 0 has something to take away.
    b->addB2Body(false);
    b->addB2Joint(layer->getCeilingBody());
    const size_t children = layer->getChildrenCount();
    b->changeBubble(0, 0.f, layer, layer->getCeilingBody());
    EXPECT_EQ(b->state, 0);
    EXPECT_EQ(b->m_sprite, nullptr);
    EXPECT_EQ(b->m_body, nullptr);
    EXPECT_EQ(b->m_joint, nullptr);
    EXPECT_EQ(layer->getWorld()->GetJointCount(), 0);
    // Exactly one child goes, the bubble's own sprite, and no effect node is left in its place.
    EXPECT_EQ(layer->getChildrenCount(), children - 1);
}

TEST_F(BoardTest, AnEmptyCellChangedToAColourGainsSpriteBodyAndSpring) {
    addFrames({"bubble_2.png"});
    build({{0}}, 4);
    bubble* b = cell(0);
    b->changeBubble(2, 0.2f, layer, layer->getCeilingBody());
    ASSERT_NE(b->m_sprite, nullptr);
    EXPECT_TRUE(shows(b->m_sprite, "bubble_2.png"));
    // The sprite exists at once but stays hidden at first; the half second run below outlasts the
    // 0.2 s passed in and ends at full scale.
    EXPECT_FALSE(b->m_sprite->isVisible());
    ASSERT_NE(b->m_joint, nullptr);
    EXPECT_EQ(b->m_joint->GetBodyA(), layer->getCeilingBody());
    runActions(0.5f);
    EXPECT_TRUE(b->m_sprite->isVisible());
    EXPECT_FLOAT_EQ(b->m_sprite->getScale(), 1.f);
}

TEST_F(BoardTest, AFallingBubbleReachesTheFloorAfterItsHeightTime) {
    build({{3}}, 4);
    struct Case {
        float y;
    } cases[] = {{500.f}, {300.f}};
    for (const Case& c : cases) {
        build({{3}}, 4);
        bubble* b = cell(0);
        b->m_position = gb::Vec2{100.f, c.y};
        b->update(0.f);
        gb::Sprite* sprite = b->m_sprite;
        // Keeps the sprite readable to the end of the case, whatever the fall does to the bubble's
        // hold on it.
        sprite->retain();
        // A fixed seed makes any random part of the fall the same in each case.
        srand48(3);
        b->playSeparateAction(0.f, 10, true);
        // The fall takes 0.3 s for every 200 points of height, after a first 0.15 s. From 500 that
        // is 0.75 s, so the landing comes at frame 54; from 300 it is 0.45 s and frame 36. The
        // sprite is read two frames earlier, still above the floor at 100, and then on the landing
        // frame.
        const float fall = c.y / 200.f * 0.3f;
        runActions(0.15f + fall - 2.f / 60.f);
        EXPECT_GT(sprite->getPositionY(), 100.5f) << c.y;
        runActions(2.f / 60.f);
        EXPECT_NEAR(sprite->getPositionY(), 100.f, 1e-3f) << c.y;
        EXPECT_EQ(b->m_body, nullptr);
        sprite->release();
    }
}

TEST_F(BoardTest, ADroppedBubbleSparklesThroughTheStarFramesAndGoes) {
    addFrames({"star_0_0.png", "star_0_1.png", "star_0_2.png", "star_0_3.png", "star_0_4.png",
               "star_0_5.png"});
    build({{3}}, 4);
    bubble* b = cell(0);
    b->m_position = gb::Vec2{100.f, 300.f};
    gb::Sprite* sprite = b->m_sprite;
    sprite->retain();
    b->playDownAction(0.f, gb::Vec2{100.f, 400.f});  // target above: no fall time
    runActions(0.2f + 0.05f);                        // the rise, then into the first frame
    EXPECT_TRUE(shows(sprite, "star_0_0.png"));
    // Each star frame lasts 0.1 s. The reads fall 0.05, 0.35 and 0.65 s into the sequence: frame
    // 0, frame 3, and past the end, where the last frame stays set and the sprite has left the
    // board.
    runActions(0.3f);
    EXPECT_TRUE(shows(sprite, "star_0_3.png"));
    runActions(0.3f);
    EXPECT_TRUE(shows(sprite, "star_0_5.png"));
    EXPECT_EQ(sprite->getParent(), nullptr);
    sprite->release();
}

TEST_F(BoardTest, ADeathBubbleBurstsIntoTheParticlesItsFilesHold) {
    // One of the two effect files is there; the other is missing.
    assets.write("res/effect_bubble/siwang/siwang.plist",
                 "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict>"
                 "<key>texture</key><string>none.png</string>"
                 "<key>duration</key><real>0.3</real><key>maxParticles</key><integer>5</integer>"
                 "<key>emissionRate</key><real>10</real><key>life</key><real>0.2</real>"
                 "</dict></plist>");
    build({{20}}, 4);
    bubble* b = cell(0);
    gb::Sprite* sprite = b->m_sprite;
    // Empties the log, so that the lines taken after the burst are the burst's own.
    gb::LogCapture::take();
    b->playEraseAnim(0.f, false);
    // Only the file that exists adds a child; the missing one leaves a log line naming it and does
    // not stop the burst.
    ASSERT_EQ(sprite->getChildrenCount(), 1u);
    EXPECT_NE(dynamic_cast<gb::ParticleSystem*>(sprite->getChildren().at(0)), nullptr);
    const std::vector<std::string> lines = gb::LogCapture::take();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
        return line.find("siwang02.plist") != std::string::npos;
    }));
}

// A skill bubble stays for its skill's 2 or 5 s whatever its delay, a plain one for just its
// delay, and a bubble that is itself the shot goes at once.
TEST_F(BoardTest, ABurstWaitsForItsKindThenGoes) {
    addFrames({"bubble_0.png"});
    struct Case {
        int code;
        float delay;
        bool isShot;
        float lifetime;  // seconds until the sprite leaves the board
        bool skill;      // shows the empty frame while its skill plays
    } cases[] = {
        {BUBBLE_BOMB, 0.1f, false, 2.f, true},
        {BUBBLE_ROW, 0.1f, false, 2.f, true},
        {BUBBLE_COLUMN, 0.1f, false, 5.f, true},
        {BUBBLE_WHIRLWIND, 0.1f, false, 5.f, true},
        {3, 0.3f, false, 0.3f, false},
        {3, 0.7f, false, 0.7f, false},
        {3, 0.7f, true, 0.f, false},  // a bursting shot goes at once
        {BUBBLE_BOMB, 0.1f, true, 0.f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "code " << c.code << " delay " << c.delay << (c.isShot ? " shot" : ""));
        build({{c.code}}, 4);
        bubble* b = cell(0);
        b->m_isShot = c.isShot;
        b->m_position = b->m_staticPosition + gb::Vec2{6.f, -4.f};  // wobbled off its home
        b->update(0.f);
        gb::Sprite* sprite = b->m_sprite;
        sprite->retain();
        b->playEraseAnim(c.delay, false);
        EXPECT_EQ(shows(sprite, "bubble_0.png"), c.skill);
        // Only a burst that waits long puts the sprite back on its cell first.
        const bool snapped = sprite->getPosition() == b->m_staticPosition;
        // Plain delays of 0.3 and 0.7 lie on either side of the limit: the first bursts where it
        // wobbled, the second is put back on its cell.
        EXPECT_EQ(snapped, c.lifetime > 0.5f);
        if (c.lifetime > 0.f) {
            // Still on the board two frames before its time, gone one frame after it. A lifetime
            // of 0 has no earlier moment to check.
            runActions(c.lifetime - 2.f / 60.f);
            EXPECT_EQ(sprite->getParent(), layer);
        }
        runActions(3.f / 60.f);
        EXPECT_EQ(sprite->getParent(), nullptr);
        sprite->release();
    }
}

TEST_F(BoardTest, BubbleSoundsFollowTheEffectsSwitch) {
    TempDir store;
    ASSERT_TRUE(gb::SettingsStore::instance().open(store.path()));
    wmGameSound* sound = wmGameSound::getInst();
    // The switches are read again because the store has just been opened.
    sound->reloadSwitches();
    auto audio = std::make_unique<gb::NullAudioBackend>();
    // The engine takes ownership of the backend, so this plain pointer is good only until
    // setBackend is called again at the end.
    gb::NullAudioBackend* calls = audio.get();
    gb::AudioEngine::getInstance()->setBackend(std::move(audio));
    auto effectsPlayed = [&] {
        int n = 0;
        // rfind from position 0 matches only at the start of the string, so this counts calls that
        // begin with playEffect. Clearing the list makes each count start from the previous one.
        for (const std::string& call : calls->calls()) n += call.rfind("playEffect", 0) == 0;
        calls->clearCalls();
        return n;
    };

    // Three whirlwinds of one shot: only the first is heard.
    build({{BUBBLE_WHIRLWIND, BUBBLE_WHIRLWIND, BUBBLE_WHIRLWIND, 3}}, 4);
    layer->shotFlight().beginTurn(false, false);
    for (int k = 0; k < 3; ++k) cell(k)->playEraseAnim(0.f, false);
    runActions(0.1f);
    EXPECT_EQ(effectsPlayed(), 1);
    // All three whirlwinds are counted for the turn although just one was heard.
    EXPECT_EQ(layer->shotFlight().whirlwindsBurst(), 3);

    // A plain burst is heard only when asked for, and only with effects on.
    cell(3)->playEraseAnim(0.f, true);
    runActions(0.1f);
    EXPECT_EQ(effectsPlayed(), 1);
    sound->setEffectSoundEnable(false);
    build({{3, 4}}, 4);
    cell(0)->playEraseAnim(0.f, true);
    cell(1)->playSeparateAction(0.f, 10, true);  // lands after about 1.2 s
    // Two seconds take in the landing as well, so a sound played at the floor would also be
    // caught.
    runActions(2.f);
    EXPECT_EQ(effectsPlayed(), 0);

    // The order matters: the switch goes back on while the store is open, the backend is dropped,
    // and the switches are reloaded only after the store has closed.
    sound->setEffectSoundEnable(true);
    gb::AudioEngine::getInstance()->setBackend(nullptr);
    gb::SettingsStore::instance().close();
    sound->reloadSwitches();
}
