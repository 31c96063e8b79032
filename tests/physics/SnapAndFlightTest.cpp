/*
 * Follows shots from flight to their cell. Stepping the world moves a shot and, on contact with
 * the ceiling or a board bubble, shifts it from the in-flight list to the waiting list;
 * setBubbleToMap then picks a free cell and hangs the shot there by a joint. Other tests cover
 * shots that must not land, and how hung bubbles follow the ceiling, fall asleep and are cleared
 * away.
 */
#include <algorithm>

#include "BoardFixture.h"
#include "level/BubbleWorld.h"

namespace {

bool contains(const std::list<bubble*>& list, bubble* b) {
    return std::find(list.begin(), list.end(), b) != list.end();
}

}  // namespace

TEST_F(BoardTest, ALandedShotTakesTheNearestFreeCell) {
    const std::vector<int> full(kColumns, 1);
    std::vector<int> rightEdgeFree(kColumns, 2);
    // Columns 10 and 11 are the only free cells in this row. The shot at x = 480 is at the right
    // edge, yet it must get column 10, since column 11 is the half cell.
    rightEdgeFree[10] = rightEdgeFree[11] = 0;
    struct Case {
        std::vector<std::vector<int>> grid;
        gb::Vec2 at;
        bool hitCeiling;
        int expected;
    } cases[] = {
        // Nearest free cell below the filled ones.
        {{{1, 1, 1}, {2, 2}}, {45.f, 640.f}, false, key(2, 1)},
        {{{1, 1, 1}, {2, 2}}, {118.f, 702.f}, false, key(0, 3)},
        // Off the ceiling only the highest row with a free cell counts,
        // even when a lower cell is nearer.
        {{{1, 1, 1}, {2, 2}}, {20.f, 630.f}, true, key(0, 3)},
        {{full, {2, 2}}, {20.f, 600.f}, true, key(1, 2)},
        // The half cell past the right edge of a shifted row is never taken.
        {{full, rightEdgeFree, full}, {480.f, 670.4f}, false, key(1, 10)},
    };
    for (const Case& c : cases) {
        build(c.grid, 4);
        auto* shot = new bubble();
        shot->state = 3;
        shot->m_position = c.at;
        shot->m_hitCeiling = c.hitCeiling;
        const int landed = layer->setBubbleToMap(shot);
        EXPECT_EQ(landed, c.expected) << c.at.x << "," << c.at.y;
        if (landed < 0) {
            // A shot that found no cell still belongs to the test. One that landed is held by the
            // board, so deleting it here would leave a dangling cell.
            delete shot;
            continue;
        }
        EXPECT_EQ(cell(landed), shot);
        EXPECT_EQ(shot->m_mapKey, landed);
        EXPECT_EQ(shot->m_phase, BubblePhase::OnBoard);
        EXPECT_EQ(shot->m_staticPosition, layer->getStaticPosition(landed));
        ASSERT_NE(shot->m_body, nullptr);
        EXPECT_FALSE(shot->m_body->GetFixtureList()->IsSensor());
        ASSERT_NE(shot->m_joint, nullptr);
        // Hanging from the ceiling body is what lets a landed shot move with the board later.
        EXPECT_EQ(shot->m_joint->GetBodyA(), layer->getCeilingBody());
    }
}

TEST_F(BoardTest, NoFreeCellLeavesTheShotWhereItIs) {
    build({{1}}, 1);
    // Marks every cell as taken, the spare rows included, so the search has no candidate.
    for (auto [k, b] : layer->boardBubbles()) b->state = 4;
    bubble shot;
    shot.state = 2;
    shot.m_position = gb::Vec2{200.f, 600.f};
    EXPECT_EQ(layer->setBubbleToMap(&shot), -1);
    EXPECT_EQ(shot.m_mapKey, -1);
    EXPECT_EQ(shot.m_body, nullptr);
}

TEST_F(BoardTest, ShotsBounceOffBothSideWallsWithoutLosingSpeed) {
    build({{}}, 4);
    for (float vx : {-30.f, 30.f}) {
        bubble* shot = fire(2, gb::Vec2{240.f, 300.f}, b2Vec2(vx, 4.f));
        int frames = 0;
        while (shot->m_body->GetLinearVelocity().x * vx > 0.f && frames++ < 120) step(1);
        const b2Vec2 v = shot->m_body->GetLinearVelocity();
        EXPECT_NEAR(v.x, -vx, 1e-3f);
        EXPECT_NEAR(v.y, 4.f, 1e-3f);
        EXPECT_GT(shot->m_position.x, 0.f);
        EXPECT_LT(shot->m_position.x, 480.f);
        EXPECT_TRUE(contains(layer->shotFlight().inFlight(), shot));
    }
}

TEST_F(BoardTest, AShotReachingTheCeilingLandsInTheTopRow) {
    build({{}}, 4);
    bubble* shot = fire(3, gb::Vec2{130.f, 300.f}, b2Vec2(0.f, 40.f));
    step(60);
    EXPECT_TRUE(shot->m_hitCeiling);
    EXPECT_FALSE(contains(layer->shotFlight().inFlight(), shot));
    ASSERT_TRUE(contains(layer->shotFlight().waitingToLand(), shot));
    // Contact only queues the shot. The test takes it off the flight lists before placing it, so
    // it is not both tracked and on the board.
    layer->shotFlight().untrack(shot);
    EXPECT_EQ(layer->setBubbleToMap(shot), key(0, 3));
}

TEST_F(BoardTest, ASuperBubblePassesTheCeiling) {
    build({{}}, 4);
    bubble* shot = fire(BUBBLE_SUPER, gb::Vec2{130.f, 600.f}, b2Vec2(0.f, 40.f));
    step(60);
    EXPECT_TRUE(contains(layer->shotFlight().inFlight(), shot));
    EXPECT_TRUE(layer->shotFlight().waitingToLand().empty());
    EXPECT_GT(shot->m_position.y, 800.f);
}

TEST_F(BoardTest, AShotTouchingABoardBubbleLands) {
    build({{1, 1, 1}}, 4);
    // Cells have no body after build, so without this loop the shot would have nothing to touch.
    for (auto [k, b] : layer->boardBubbles()) {
        if (b->state == 0) continue;
        b->m_position = b->m_staticPosition;
        b->addB2Body(false);
        b->addB2Joint(layer->getCeilingBody());
    }
    bubble* shot = fire(2, gb::Vec2{60.f, 300.f}, b2Vec2(0.f, 40.f));
    step(60);
    // Tells a landing on a bubble from one on the ceiling, which would also put the shot in the
    // waiting list.
    EXPECT_FALSE(shot->m_hitCeiling);
    EXPECT_TRUE(contains(layer->shotFlight().waitingToLand(), shot));
}

TEST_F(BoardTest, WhirlwindShotsNeverTouchEachOther) {
    build({{}}, 4);
    bubble* a = fire(BUBBLE_WHIRLWIND, gb::Vec2{100.f, 400.f}, b2Vec2(10.f, 0.f));
    bubble* b = fire(BUBBLE_WHIRLWIND, gb::Vec2{380.f, 400.f}, b2Vec2(-10.f, 0.f));
    for (int i = 0; i < 80; ++i) {
        step(1);
        // Box2D lists a contact as soon as two bounding boxes overlap, so this demands that the
        // pair is filtered out altogether. Either body may come first, hence both orders.
        for (b2Contact* c = layer->getWorld()->GetContactList(); c; c = c->GetNext()) {
            const b2Body* x = c->GetFixtureA()->GetBody();
            const b2Body* y = c->GetFixtureB()->GetBody();
            EXPECT_FALSE((x == a->m_body && y == b->m_body) || (x == b->m_body && y == a->m_body));
        }
    }
    // At 10 m/s, 80 steps of 1/60 s cover about 13.3 m, or 267 points: one goes from 100 to about
    // 367, the other from 380 to about 113. A bounce would have sent them back.
    EXPECT_GT(a->m_position.x, 300.f);  // they passed through each other
    EXPECT_LT(b->m_position.x, 180.f);
    EXPECT_TRUE(layer->shotFlight().waitingToLand().empty());
}

TEST_F(BoardTest, MovingTheCeilingCarriesTheBoard) {
    build({{1, 2, 3}, {4, 5}}, 4);
    std::vector<bubble*> hung;
    for (auto [k, b] : layer->boardBubbles()) {
        if (b->state == 0) continue;
        b->m_position = b->m_staticPosition;
        b->addB2Body(false);
        b->addB2Joint(layer->getCeilingBody());
        hung.push_back(b);
    }
    ASSERT_EQ(hung.size(), 5u);
    layer->getCeilingBody()->SetTransform(b2Vec2(0.f, -2.f), 0.f);  // 40 points down
    for (int i = 0; i < 60; ++i) {
        layer->stepWorld();
        // The checks read m_position, not the body, so the bubbles are updated after each world
        // step.
        for (bubble* b : hung) b->update(1.f / 60.f);
    }
    for (bubble* b : hung) {
        EXPECT_NEAR(b->m_position.x, b->m_staticPosition.x, 0.5f);
        EXPECT_NEAR(b->m_position.y, b->m_staticPosition.y - 40.f, 0.5f);
    }
}

TEST_F(BoardTest, ClearMapDestroysEveryBodyAndJoint) {
    build({{1, 2, 3}}, 4);
    for (int k = 0; k < 3; ++k) {
        cell(k)->m_position = cell(k)->m_staticPosition;
        cell(k)->addB2Body(false);
        cell(k)->addB2Joint(layer->getCeilingBody());
    }
    // A shot in flight is not in a cell, so clearing the cells alone would leave its body behind.
    fire(4, gb::Vec2{240.f, 300.f}, b2Vec2(0.f, 1.f));
    layer->clearMap();
    EXPECT_TRUE(layer->boardBubbles().empty());
    EXPECT_TRUE(layer->shotFlight().inFlight().empty());
    EXPECT_EQ(layer->getWorld()->GetJointCount(), 0);
    EXPECT_EQ(layer->getWorld()->GetBodyCount(), 2);  // ceiling and walls
}

TEST_F(BoardTest, ABoardAtRestFallsAsleepAndSettlesAgainAfterAWakeUp) {
    build({{1, 2, 3, 4}, {5, 6, 7}, {1, 2}}, 4);
    std::vector<bubble*> hung;
    for (auto [k, b] : layer->boardBubbles()) {
        if (b->state == 0) continue;
        b->m_position = b->m_staticPosition;
        b->addB2Body(false);
        b->addB2Joint(layer->getCeilingBody());
        hung.push_back(b);
    }
    auto allAsleep = [&] {
        return std::none_of(hung.begin(), hung.end(),
                            [](bubble* b) { return b->m_body->IsAwake(); });
    };
    // The first round settles from the freshly hung board, the second from the wake-up and push at
    // the end of the first.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        for (int i = 0; i < 180 && !allAsleep(); ++i) step(1);  // 3 s
        EXPECT_TRUE(allAsleep());
        for (bubble* b : hung) {
            // Refreshes the position from the resting body without advancing time.
            b->update(0.f);
            EXPECT_NEAR(b->m_position.distance(b->m_staticPosition), 0.f, 0.5f);
        }
        for (bubble* b : hung) b->setB2BodyAwakeActive(true, true);  // as a scroll does
        // The push gives the springs something to damp; waking alone would leave the bubbles at
        // rest in their places.
        hung[0]->m_body->ApplyLinearImpulseToCenter(b2Vec2(3.f, 0.f), true);
    }
}

TEST_F(BoardTest, TwoShotsMeetingInFlightReportNothing) {
    build({{}}, 4);
    bubble* a = fire(2, gb::Vec2{100.f, 400.f}, b2Vec2(10.f, 0.f));
    bubble* b = fire(3, gb::Vec2{380.f, 400.f}, b2Vec2(-10.f, 0.f));
    // The centres start 280 points, or 14 m, apart and close at 20 m/s, so they would coincide
    // after 42 steps. The bubbles have width and touch sooner, within these 40.
    step(40);
    EXPECT_LT(a->m_body->GetLinearVelocity().x, 0.f);  // they did collide and bounce
    EXPECT_TRUE(contains(layer->shotFlight().inFlight(), a));
    EXPECT_TRUE(contains(layer->shotFlight().inFlight(), b));
    EXPECT_TRUE(layer->shotFlight().waitingToLand().empty());
}
