#include <gtest/gtest.h>

#include "BubbleWorld.h"

namespace {

int countFixtures(b2Body* body) {
    int n = 0;
    for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) ++n;
    return n;
}

}  // namespace

TEST(BubbleWorld, RebuildingTheWallsLeavesExactlyFourEdges) {
    BubbleWorld world;
    EXPECT_EQ(gWorld, world.world());
    EXPECT_EQ(world.world()->GetGravity().y, 0.f);
    world.resetEdges(800.f);
    world.ceilingBody()->SetTransform(b2Vec2(0.f, 3.f), 0.f);
    world.resetEdges(760.f);

    EXPECT_EQ(countFixtures(world.wallBody()), 3);
    ASSERT_EQ(countFixtures(world.ceilingBody()), 1);
    EXPECT_EQ(world.ceilingBody()->GetFixtureList(), world.ceilingFixture());
    EXPECT_EQ(world.ceilingBody()->GetPosition(), b2Vec2(0.f, 0.f));
    auto* ceiling = static_cast<b2EdgeShape*>(world.ceilingFixture()->GetShape());
    EXPECT_FLOAT_EQ(ceiling->m_vertex1.y, (760.f - 75.f) * 0.05f);
    EXPECT_TRUE(ceiling->m_oneSided);
}
