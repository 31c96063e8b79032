/*
 * Drops a group of bubbles cut off from the top row and follows it from rule to animation.
 * getSeparateBubble fills the list, SeparateBubble scores it, empties the cells and removes the
 * bodies, and the action manager then plays the falls. Sprites outlive their cells during the
 * fall, so the test keeps its own references to them.
 */
#include <cstdlib>

#include "BoardFixture.h"
#include "engine/director/ActionManager.h"
#include "engine/director/Director.h"

TEST_F(BoardTest, DroppedBubblesLeaveEmptyCellsAndFallTogether) {
    build({{1}, {}, {0, 2, 2, 2, 2}}, 4);
    // Only two of the four falling bubbles get a body and a joint, so the drop is tried both with
    // and without physics.
    for (int k : {key(2, 1), key(2, 2)}) {
        cell(k)->m_position = cell(k)->m_staticPosition;
        cell(k)->addB2Body(false);
        cell(k)->addB2Joint(layer->getCeilingBody());
    }
    layer->getSeparateBubble(layer->m_separateList);
    ASSERT_EQ(layer->m_separateList.size(), 4u);
    int expectedScore = 0;
    for (int k : layer->m_separateList) expectedScore += layer->getDropBubbleScore(k, false);
    std::vector<gb::Sprite*> sprites;
    for (int k : layer->m_separateList) {
        sprites.push_back(cell(k)->m_sprite);
        // Without this extra reference a sprite could be destroyed when its fall ends, and the
        // checks below would read freed memory.
        sprites.back()->retain();
    }
    const gb::Vec2 home = cell(key(2, 3))->m_staticPosition;
    // A score already in the turn shows that the drop adds to it and does not replace it.
    layer->m_turnScore = 7;

    srand48(5);
    layer->SeparateBubble(0.3f);
    EXPECT_TRUE(layer->m_separateList.empty());
    EXPECT_EQ(layer->m_turnScore, 7 + expectedScore);  // scored as what fell
    EXPECT_EQ(layer->getWorld()->GetBodyCount(), 2);   // only the ceiling and the walls
    EXPECT_EQ(layer->getWorld()->GetJointCount(), 0);
    for (int k : {key(2, 1), key(2, 2), key(2, 3), key(2, 4)}) {
        EXPECT_EQ(cell(k)->state, 0);
        EXPECT_EQ(cell(k)->m_mapKey, k);
        EXPECT_EQ(cell(k)->m_position, (gb::Vec2{0.f, 0.f}));
    }
    EXPECT_EQ(cell(key(2, 3))->m_staticPosition, home);
    EXPECT_EQ(cell(0)->state, 1);

    // All wait the same delay, whatever the cats' stagger, then jump and fall;
    // each is gone once it has shown its points.
    auto run = [](float seconds) {
        gb::ActionManager* actions = gb::Director::getInstance()->getActionManager();
        for (int i = 0; i < static_cast<int>(seconds * 60.f + 0.5f); ++i)
            actions->update(1.f / 60.f);
    };
    std::vector<gb::Vec2> starts;
    for (gb::Sprite* sprite : sprites) starts.push_back(sprite->getPosition());
    // 0.25 s is 15 updates, still inside the 0.3 s delay. The next 0.25 s reaches 0.5 s, when the
    // sprites must have moved.
    run(0.25f);
    for (size_t i = 0; i < sprites.size(); ++i) EXPECT_EQ(sprites[i]->getPosition(), starts[i]);
    run(0.25f);
    for (size_t i = 0; i < sprites.size(); ++i) EXPECT_NE(sprites[i]->getPosition(), starts[i]);
    run(2.f);
    for (gb::Sprite* sprite : sprites) {
        EXPECT_EQ(sprite->getParent(), nullptr);
        sprite->release();
    }
}
