// The cannon's bubble and the next one: colours drawn, forced bubbles, swap.
#include <algorithm>

#include "LevelFixture.h"

// The gun bubble's colour is left out of the draw while others remain.
TEST_F(LevelTest, NoColourIsDrawnThreeTimesRunningWhileTwoRemain) {
    play({{{1, 2, 3, 1, 2, 3}}});
    const int gun = layer->cannon().gun()->state;
    int run = 0, last = 0;
    for (int i = 0; i < 300; ++i) {
        const int code = layer->getRandomShootBubble();
        ASSERT_TRUE(code >= 1 && code <= 3 && code != gun) << code;
        run = code == last ? run + 1 : 1;
        last = code;
        ASSERT_LT(run, 3) << "draw " << i;
    }
}

// With one colour left the draw repeats it, the gun bubble's colour included;
// an empty board gives colour 1.
TEST_F(LevelTest, ASingleColourIsDrawnEvenWhenTheCannonHoldsIt) {
    play({{{4, 4}}});
    ASSERT_NE(layer->cannon().gun(), nullptr);
    EXPECT_EQ(layer->cannon().gun()->state, 4);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(layer->getRandomShootBubble(), 4);
    for (auto [k, b] : layer->boardBubbles()) b->state = 0;
    EXPECT_EQ(layer->getRandomShootBubble(), 1);
}

TEST_F(LevelTest, TheLevelsForcedBubblesComeFirst) {
    Level level;
    level.rows = {{1, 2, 3}};
    level.forcedFirst = 5;
    level.forcedSecond = 6;
    play(level);
    ASSERT_NE(layer->cannon().gun(), nullptr);
    ASSERT_NE(layer->cannon().next(), nullptr);
    EXPECT_EQ(layer->cannon().gun()->state, 5);
    EXPECT_EQ(layer->cannon().next()->state, 6);
    // Each is forced once: later bubbles are drawn from the board.
    layer->reloadGun();
    layer->loadNewBubble();
    EXPECT_EQ(layer->cannon().gun()->state, 6);
    EXPECT_LE(layer->cannon().next()->state, 3);
}

TEST_F(LevelTest, SwapExchangesOnlyPlainBubblesDuringPlay) {
    struct Case {
        const char* what;
        GameStep step;
        int gunCode;
        bool swaps;
    } cases[] = {
        {"play", GameStep::Play, 2, true},
        {"water bubble", GameStep::Play, 8, true},
        {"super bubble", GameStep::Play, 12, false},
        {"whirlwind", GameStep::Play, 17, false},
        {"ready-go", GameStep::ReadyGo, 2, false},
        {"tutorial without the swap step", GameStep::GuideAfterReadyGo, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        play({{{1, 2, 3}}});
        layer->setReloadBubble(c.gunCode);
        layer->setGameStep(c.step);
        bubble* gun = layer->cannon().gun();
        bubble* next = layer->cannon().next();
        layer->swap(nullptr);
        EXPECT_EQ(layer->cannon().gun() == next, c.swaps);
        EXPECT_EQ(layer->cannon().next() == gun, c.swaps);
        if (c.swaps) {
            EXPECT_EQ(gun->m_staticPosition, layer->getNextBubblePosition());
            EXPECT_EQ(next->m_staticPosition, layer->getGunPosition());
            EXPECT_EQ(gun->m_joint->GetBodyA(), layer->getWallBody());
        }
        TearDown();
        SetUp();
    }
}

// The springs carry a swapped bubble over to its new spot.
TEST_F(LevelTest, ASwappedBubbleGlidesToTheCannon) {
    play({{{1, 2, 3}}});
    bubble* next = layer->cannon().next();
    layer->swap(nullptr);
    frame(60);
    EXPECT_NEAR(next->m_position.x, 240.f, 1.f);
    EXPECT_NEAR(next->m_position.y, 105.f, 1.f);
}

TEST_F(LevelTest, ASkillBubbleReplacesTheGunBubbleAndTheNextStays) {
    play({{{1, 2, 3}}});
    bubble* next = layer->cannon().next();
    layer->setReloadBubble(13);
    EXPECT_EQ(layer->cannon().gun()->state, 13);
    EXPECT_EQ(layer->cannon().next(), next);
}

// With one move left nothing waits beside the cannon, and after the last
// shot the cannon stays empty.
TEST_F(LevelTest, TheLastMoveLeavesTheQueueEmpty) {
    Level level;
    level.rows = {{1, 2, 3}};
    level.moves = 1;
    play(level);
    EXPECT_EQ(layer->cannon().next(), nullptr);
    EXPECT_EQ(layer->cannon().gun(), nullptr);
    EXPECT_FALSE(layer->shoot());
}
