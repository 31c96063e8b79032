#include "BoardFixture.h"
#include "engine/director/ActionManager.h"
#include "engine/director/Director.h"
#include "engine/base/Log.h"
#include "engine/particles/ParticleSystem.h"

namespace {

// Steps the actions in small steps, so a 0.02 s stagger shows.
void runActionsFor(float seconds) {
    gb::ActionManager* actions = gb::Director::getInstance()->getActionManager();
    constexpr float kStep = 0.001f;
    for (int i = 0; i < static_cast<int>(seconds / kStep + 0.5f); ++i) actions->update(kStep);
}

const char* const kParticleFile =
    "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict>"
    "<key>texture</key><string>none.png</string>"
    "<key>duration</key><real>-1</real><key>maxParticles</key><integer>5</integer>"
    "<key>emissionRate</key><real>10</real><key>life</key><real>0.2</real>"
    "</dict></plist>";

}  // namespace

TEST_F(BoardTest, AColumnBatchWaitsForItsLeadThenBurstsEveryFiftiethOfASecond) {
    build({{1, 1, 1}, {1, 1, 1}, {0, 16}}, 4);
    const int column = key(2, 1);
    cell(column)->m_isShot = true;
    const gb::Vec2 home = cell(key(0, 1))->m_staticPosition;
    ASSERT_TRUE(layer->getEraseBubbles(column));
    ASSERT_EQ(layer->m_eraseList, (std::vector<int>{column, key(0, 1), key(1, 1)}));
    std::vector<gb::Sprite*> sprites;
    // doEraseBubble clears the list and the cells' sprite pointers, so the sprites are collected
    // and retained beforehand.
    for (int k : layer->m_eraseList) {
        sprites.push_back(cell(k)->m_sprite);
        sprites.back()->retain();
    }
    const float lead = layer->countEraseDeley(layer->m_eraseList);
    EXPECT_FLOAT_EQ(lead, 1.225f);
    layer->doEraseBubble(lead, layer->needChnageColor(layer->m_eraseList), false);

    EXPECT_TRUE(layer->m_eraseList.empty());
    // Three bubbles at 0.02 s add 0.06 s to the lead, so the timer starts at -1.285.
    EXPECT_FLOAT_EQ(layer->m_waitTimer, -(1.225f + 3 * 0.02f));  // the board holds still
    for (int k : {column, key(0, 1), key(1, 1)}) {
        EXPECT_EQ(cell(k)->state, 0);
        EXPECT_EQ(cell(k)->m_mapKey, k);
        EXPECT_EQ(cell(k)->m_sprite, nullptr);
    }
    EXPECT_EQ(cell(key(0, 1))->m_staticPosition, home);
    EXPECT_TRUE(cell(column)->m_isShot);  // the cell remembers a shot burst there

    // The shot goes at once; the others after the lead, 0.02 s apart.
    runActionsFor(0.01f);
    EXPECT_EQ(sprites[0]->getParent(), nullptr);
    // The second and third sprites are due at 1.245 s and 1.265 s. The checks come at 1.235, 1.255
    // and 1.275 s, halfway between, so a small rounding error can't change the result.
    runActionsFor(1.235f - 0.01f);
    EXPECT_EQ(sprites[1]->getParent(), layer);
    runActionsFor(0.02f);
    EXPECT_EQ(sprites[1]->getParent(), nullptr);
    EXPECT_EQ(sprites[2]->getParent(), layer);
    runActionsFor(0.02f);
    EXPECT_EQ(sprites[2]->getParent(), nullptr);
    for (gb::Sprite* sprite : sprites) sprite->release();
}

// The level draws what the rules turned: the changer's old sprite goes, a new
// one of the group's colour waits to show with the burst beside it.
TEST_F(BoardTest, AColourChangerBesideABurstGetsTheSpriteOfItsNewColour) {
    addFrames({"bubble_2.png", "bubble_11.png"});
    build({{2, 2, 2, 11}}, 4);
    gb::Sprite* before = cell(3)->m_sprite;
    ASSERT_TRUE(layer->getEraseBubbles(2));
    layer->doEraseBubble(0.f, layer->needChnageColor(layer->m_eraseList), false);
    EXPECT_EQ(cell(3)->state, 2);
    gb::Sprite* after = cell(3)->m_sprite;
    ASSERT_NE(after, nullptr);
    EXPECT_NE(after, before);
    EXPECT_TRUE(shows(after, "bubble_2.png"));
    EXPECT_EQ(after->getParent(), layer);
    EXPECT_FALSE(after->isVisible());  // until the burst beside it
}

// The lock at column 2 bursts with the group of 5s and opens its chain: it
// breaks as a lock, and its chips fly off it and off the piece it held.
TEST_F(BoardTest, ALockBurstingInABatchBreaksItsChainWithChips) {
    const std::vector<std::string> chips{"lock_chip0.png", "lock_chip1.png", "lock_chip2.png"};
    addFrames(chips);
    build({{5, 5, 1015, 1112}}, 4);
    ASSERT_TRUE(layer->getEraseBubbles(1));
    ASSERT_EQ(layer->m_eraseList, (std::vector<int>{1, 0, 2}));
    gb::LogCapture::take();
    layer->doEraseBubble(0.f, true, false);
    // It bursts as the lock it was, though the rules opened it first.
    bool lockEffect = false;
    for (const std::string& line : gb::LogCapture::take())
        lockEffect = lockEffect || line.find("jiesuo/jiesuo.plist") != std::string::npos;
    EXPECT_TRUE(lockEffect);
    EXPECT_EQ(cell(2)->state, 0);
    EXPECT_EQ(cell(3)->state, 2);  // the piece is a plain colour now
    EXPECT_EQ(cell(3)->m_chainState, 0);
    // Three chips as the lock breaks, three more for each of the lock and
    // its piece as the chain comes off.
    for (const std::string& chip : chips) {
        int shown = 0;
        for (const gb::Node* child : layer->getChildren())
            if (shows(dynamic_cast<const gb::Sprite*>(child), chip)) ++shown;
        EXPECT_EQ(shown, 3) << chip;
    }
}

TEST_F(BoardTest, TheSpecialPropBlanksOneKindOfSpecial) {
    addFrames({"bubble_19.png"});
    // Kinds 1, 2 and 3 blank the move-reducing 63, state 20 and state 21. Kinds 0 and 4 change
    // nothing, and the move-adding 72 is left alone throughout.
    struct Case {
        int kind;
        int changedKey;  // -1: none
    } cases[] = {{1, 0}, {2, 1}, {3, 2}, {0, -1}, {4, -1}};
    for (const Case& c : cases) {
        build({{63, 20, 21, 72, 5}}, 4);
        layer->specialChange(c.kind);
        // These are decoded states, so 63 and 72 appear as their colours 3 and 2.
        const int before[] = {3, 20, 21, 2, 5};
        for (int k = 0; k < 5; ++k) {
            if (k == c.changedKey) {
                EXPECT_EQ(cell(k)->state, BUBBLE_BLANK_SPECIAL) << "kind " << c.kind;
                EXPECT_EQ(cell(k)->m_filterType, FILTER_SAME_COLOUR);
                EXPECT_EQ(cell(k)->m_sprite->getChildrenCount(), 0u);  // no overlay
                EXPECT_TRUE(shows(cell(k)->m_sprite, "bubble_19.png"));
            } else {
                EXPECT_EQ(cell(k)->state, before[k]) << "kind " << c.kind << " key " << k;
            }
        }
    }
    // A blank special no longer does what it did: it bursts with a shot beside it.
    build({{63, 2}}, 4);
    layer->specialChange(1);
    // The lone 2 has no group of its colour, yet the search succeeds, because the blank special
    // joins the batch after the shot.
    EXPECT_TRUE(layer->getEraseBubbles(1));
    EXPECT_EQ(layer->m_eraseList, (std::vector<int>{1, 0}));
}

TEST_F(BoardTest, SpecialBubblesTrailParticlesOnlyOffTheBoard) {
    for (const char* file :
         {"res/effect_bubble/Fire/Fire.plist", "res/effect_bubble/jineng/jineng.plist",
          "res/effect_bubble/boom/boom.plist"})
        assets.write(file, kParticleFile);
    build({{13}}, 4);
    // Resting on the board: no trail.
    EXPECT_EQ(cell(0)->m_sprite->getChildrenCount(), 0u);

    struct Case {
        int code;
        int tag;
        size_t trails;
        int z;
    } cases[] = {{BUBBLE_BOMB, 2015, 1, -1},
                 {BUBBLE_SUPER, 1000, 2, 0},
                 {BUBBLE_SIX_COLOUR, 1000, 2, 0},
                 {3, 0, 0, 0}};
    for (const Case& c : cases) {
        // A bubble from getBubble is in no cell, so the test owns it and removes its body and
        // sprite before deleting it.
        bubble* gun = layer->getBubble(c.code);
        size_t trails = 0;
        for (gb::Node* child : gun->m_sprite->getChildren()) {
            if (!dynamic_cast<gb::ParticleSystem*>(child)) continue;
            ++trails;
            EXPECT_EQ(child->getTag(), c.tag) << c.code;
            EXPECT_EQ(child->getLocalZOrder(), c.z) << c.code;
        }
        EXPECT_EQ(trails, c.trails) << c.code;
        GameLayer::removeParticle(gun->m_sprite, c.tag);
        // One call removes a single particle child, so of two trails with the same tag one is
        // left.
        EXPECT_EQ(gun->m_sprite->getChildrenCount(), c.trails > 0 ? c.trails - 1 : 0u);
        GameLayer::removeParticle(nullptr, c.tag);
        gun->removeB2Body();
        gun->removeSprite();
        delete gun;
    }
}

TEST_F(BoardTest, ABatchSoundsByItsSizeAndTheShot) {
    const char* const pop = "play effect res/music/ogg/PopBurst.ogg";
    const char* const blast = "play effect res/music/ballblast.mp3";
    struct Case {
        const char* what;
        std::vector<int> keys;
        bool superShot, popSound;
        std::vector<std::string> sounds;
    } cases[] = {
        {"one bubble", {0}, false, false, {blast}},
        {"one bubble of a super bubble's pass", {0}, true, false, {}},
        {"a group", {0, 1, 2}, false, false, {pop}},
        {"the first pass of a super bubble", {0, 1, 2}, true, true, {pop}},
        {"a later pass of a super bubble", {0, 1, 2}, true, false, {}},
        {"a colour and a blank special", {0, 3}, false, false, {}},
    };
    for (const Case& c : cases) {
        build({{1, 1, 1, 19}}, 4);
        layer->shotFlight().beginTurn(c.superShot, false);
        layer->m_eraseList = c.keys;
        gb::LogCapture::take();
        layer->doEraseBubble(0.f, false, c.popSound);
        std::vector<std::string> sounds;
        for (const std::string& line : gb::LogCapture::take()) {
            if (line.rfind("play effect", 0) == 0) sounds.push_back(line);
        }
        EXPECT_EQ(sounds, c.sounds) << c.what;
    }
    layer->shotFlight().beginTurn(false, false);
}
