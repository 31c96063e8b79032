#include "BoardFixture.h"

namespace {

// Gives every non-empty cell a body on its spring, as the board has in play.
void hangBoard(GameLayer* layer) {
    for (auto [k, b] : layer->boardBubbles()) {
        if (b->state == 0) continue;
        b->m_position = b->m_staticPosition;
        b->addB2Body(false);
        b->addB2Joint(layer->getCeilingBody());
    }
}

}  // namespace

TEST_F(BoardTest, ClearingAnOlderLayerLeavesTheNewerLayersWorldAlone) {
    build({{1, 2, 3}, {4, 5}}, 4);
    hangBoard(layer);
    ASSERT_EQ(layer->getWorld()->GetBodyCount(), 2 + 5);

    // The next level's layer is built while this one still lives (a scene
    // fading out): its world becomes the current one.
    GameLayer* newer = GameLayer::create();
    ASSERT_NE(newer, nullptr);
    newer->retain();
    newer->m_screenHeight = 800.f;
    newer->resetWord();
    bubble* queued = newer->getBubble(0);
    queued->m_position = gb::Vec2{240.f, 105.f};
    queued->addB2Body(true);
    queued->addB2Joint(newer->getWallBody());
    ASSERT_NE(queued->m_joint, nullptr);

    layer->clearMap();
    EXPECT_EQ(layer->getWorld()->GetBodyCount(), 2);
    EXPECT_EQ(layer->getWorld()->GetJointCount(), 0);
    EXPECT_EQ(newer->getWorld()->GetBodyCount(), 3);
    EXPECT_EQ(newer->getWorld()->GetJointCount(), 1);

    // And the other way round: the newer layer's bubble leaves through its
    // own world although the older layer is still alive.
    queued->removeB2Body();
    EXPECT_EQ(newer->getWorld()->GetBodyCount(), 2);
    delete queued;
    newer->release();
}

TEST_F(BoardTest, AShotLandingInAnOlderLayerStaysInThatLayersWorld) {
    build({{1, 2, 3}}, 4);
    bubble* shot = fire(2, gb::Vec2{60.f, 640.f}, b2Vec2(0.f, 0.f));
    layer->shotFlight().untrack(shot);

    GameLayer* newer = GameLayer::create();
    ASSERT_NE(newer, nullptr);
    newer->retain();
    ASSERT_GE(layer->setBubbleToMap(shot), 0);  // rebuilds its body and spring
    ASSERT_NE(shot->m_joint, nullptr);
    EXPECT_EQ(shot->m_body->GetWorld(), layer->getWorld());
    EXPECT_EQ(layer->getWorld()->GetBodyCount(), 3);
    EXPECT_EQ(newer->getWorld()->GetBodyCount(), 2);
    newer->release();
}

TEST_F(BoardTest, ASecondInitKeepsTheLayersWorld) {
    b2World* world = layer->getWorld();
    b2Body* ceiling = layer->getCeilingBody();
    EXPECT_TRUE(layer->init());
    EXPECT_EQ(layer->getWorld(), world);
    EXPECT_EQ(layer->getCeilingBody(), ceiling);
    EXPECT_EQ(world->GetBodyCount(), 2);
    EXPECT_EQ(GameLayer::getInstance(), layer);
}

TEST_F(BoardTest, CellHomesComeFromTheCellsAfterTheBoardMoved) {
    build({{1, 2}, {3}}, 4);
    // Scrolling moves every cell's home together with the board.
    for (auto [k, b] : layer->boardBubbles()) b->m_staticPosition.y -= 37.5f;
    for (int k : {key(0, 0), key(1, 5), key(5, 11)}) {
        EXPECT_EQ(layer->getStaticPosition(k), cell(k)->m_staticPosition) << "key " << k;
    }
    for (int row = 0; row < layer->board().rows(); ++row) {
        EXPECT_EQ(layer->isShiftedRow(row), row % 2 != 0) << "row " << row;
    }
    // A key the board does not have has no home.
    EXPECT_EQ(layer->getStaticPosition(layer->board().rows() * kColumns), (gb::Vec2{0.f, 0.f}));
    EXPECT_FALSE(layer->isShiftedRow(layer->board().rows()));
}

TEST_F(BoardTest, ALayerWithoutABoardAnswersCellQueriesWithoutHomes) {
    ASSERT_EQ(layer->board().columns(), 0);
    EXPECT_EQ(layer->getStaticPosition(5), (gb::Vec2{0.f, 0.f}));
    EXPECT_FALSE(layer->isShiftedRow(1));
    EXPECT_EQ(layer->getNeighbourKey(5, DIRECTION_LEFT), -1);
}

TEST_F(BoardTest, RebuildingOverAnOldBoardTakesItsBodiesAndSpritesAway) {
    build({{1, 2, 3}}, 4);
    hangBoard(layer);
    const size_t children = layer->getChildrenCount();
    layer->initBubbleStateMap(layer->board().rows());
    EXPECT_EQ(layer->getWorld()->GetBodyCount(), 2);
    EXPECT_EQ(layer->getWorld()->GetJointCount(), 0);
    EXPECT_EQ(layer->getChildrenCount(), children);  // three new sprites for three old
}
