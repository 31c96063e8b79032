// The level's entries into the matching rules (tests/board tests the rules):
// what they leave in the level and what the random-colour bubbles show.
#include "BoardFixture.h"

TEST_F(BoardTest, ALandedShotFillsTheEraseListAndItsStagger) {
    build({{1, 1, 1}}, 6);
    // Cleared first, so the 0.02 s below must come from the call.
    layer->m_eraseStagger = 0.f;
    EXPECT_TRUE(layer->getEraseBubbles(2));
    EXPECT_EQ(layer->m_eraseList, (std::vector<int>{2, 1, 0}));
    EXPECT_FLOAT_EQ(layer->m_eraseStagger, 0.02f);
    // Two of a colour are too few, and the failed match must also clear the list left by the last
    // one.
    build({{1, 1}}, 6);
    EXPECT_FALSE(layer->getEraseBubbles(1));
    EXPECT_TRUE(layer->m_eraseList.empty());
}

TEST_F(BoardTest, ARandomColourBubbleShowsTheColourOfItsTurn) {
    addFrames({"bubble_2.png", "bubble_3.png"});
    build({{2, 30, 2}}, 4);
    bubble* random = cell(1);
    random->m_colourCycle = {1, 2, 3, 5};
    random->m_colourIndex = 1;
    random->m_currentColour = 2;
    EXPECT_TRUE(layer->getEraseBubbles(2));
    // The index moves from 1 to 2, so the colour goes from 2 to 3. The same row that matched as 2,
    // 2, 2 is now 2, 3, 2 and no longer bursts.
    layer->changeRandomBubble();
    EXPECT_EQ(random->m_currentColour, 3);
    EXPECT_TRUE(shows(random->m_sprite, "bubble_3.png"));
    EXPECT_FALSE(layer->getEraseBubbles(2));
}

TEST_F(BoardTest, ARandomColourBubbleWithoutItsCycleKeepsItsLook) {
    addFrames({"bubble_30.png"});
    build({{30}}, 4);
    layer->changeRandomBubble();
    EXPECT_EQ(cell(0)->m_currentColour, 0);
    EXPECT_TRUE(shows(cell(0)->m_sprite, "bubble_30.png"));
}
