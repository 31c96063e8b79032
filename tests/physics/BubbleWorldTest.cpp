/*
 * Checks the walls, floor and ceiling that BubbleWorld builds around its play area. One test
 * rebuilds the edges and looks for leftovers or a ceiling still out of place; the other fires an
 * elastic probe from inside and expects a mirrored velocity. Edges come from resetEdges, so it
 * runs before the ceiling is moved or a probe is added.
 */
#include <gtest/gtest.h>

#include "level/BubbleWorld.h"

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
    // The ceiling is moved 3 m up before the rebuild, so the zero position checked below can only
    // come from the second resetEdges.
    world.ceilingBody()->SetTransform(b2Vec2(0.f, 3.f), 0.f);
    world.resetEdges(760.f);

    // Left wall, right wall and floor share one body. If the first build's fixtures survived, the
    // counts would be 6 here and 2 on the ceiling.
    EXPECT_EQ(countFixtures(world.wallBody()), 3);
    ASSERT_EQ(countFixtures(world.ceilingBody()), 1);
    EXPECT_EQ(world.ceilingBody()->GetFixtureList(), world.ceilingFixture());
    EXPECT_EQ(world.ceilingBody()->GetPosition(), b2Vec2(0.f, 0.f));
    auto* ceiling = static_cast<b2EdgeShape*>(world.ceilingFixture()->GetShape());
    // Points become metres at 0.05 each: (760 - 75) * 0.05 = 34.25 m.
    EXPECT_FLOAT_EQ(ceiling->m_vertex1.y, (760.f - 75.f) * 0.05f);
    EXPECT_TRUE(ceiling->m_oneSided);
}

namespace {

// An elastic, undamped probe like a fired shot.
b2Body* addProbe(b2World* world, b2Vec2 at, b2Vec2 velocity) {
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.position = at;
    def.linearVelocity = velocity;
    b2Body* body = world->CreateBody(&def);
    b2CircleShape circle;
    circle.m_radius = 0.85f;
    b2FixtureDef fd;
    fd.shape = &circle;
    fd.density = 0.65f;
    // Box2D mixes friction as a geometric mean and restitution as the larger value, so 0 and 1
    // here decide the bounce whatever the edge has.
    fd.friction = 0.f;
    fd.restitution = 1.f;
    body->CreateFixture(&fd);
    return body;
}

}  // namespace

TEST(BubbleWorld, EveryEdgeMirrorsAProbeFromInside) {
    // A risen board lifts the ceiling over its rest at 36.25 m; the side
    // walls reach on up there.
    struct Case {
        const char* edge;
        b2Vec2 velocity;
        float lift = 0.f;  // metres the board has raised the ceiling
        float fromY = 20.f;
    } cases[] = {
        {"left wall", {-20.f, 6.f}},
        {"right wall", {20.f, 6.f}},
        {"ceiling", {5.f, 20.f}},
        {"floor", {5.f, -20.f}},
        {"left wall over the ceiling's rest", {-20.f, 6.f}, 9.f, 38.f},
        {"right wall over the ceiling's rest", {20.f, 6.f}, 9.f, 38.f},
        {"raised ceiling", {5.f, 20.f}, 9.f, 38.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.edge);
        BubbleWorld world;
        world.resetEdges(800.f);  // play area x 0..24 m, y 5.25..36.25 m
        world.ceilingBody()->SetTransform(b2Vec2(0.f, c.lift), 0.f);
        const float ceiling = 36.25f + c.lift;
        b2Body* probe = addProbe(world.world(), b2Vec2(12.f, c.fromY), c.velocity);
        const bool sideWall = c.velocity.y == 6.f;
        auto bounced = [&] {
            const b2Vec2 v = probe->GetLinearVelocity();
            // The product turns negative once the velocity component facing the edge changes sign.
            return sideWall ? v.x * c.velocity.x < 0.f : v.y * c.velocity.y < 0.f;
        };
        auto step = [&] {
            world.step();
            world.turnAboveWallTops(probe);
        };
        for (int i = 0; i < 120 && !bounced(); ++i) step();
        ASSERT_TRUE(bounced());
        // A few more steps show that the probe keeps its mirrored velocity and stays inside after
        // the bounce.
        for (int i = 0; i < 5; ++i) step();
        const b2Vec2 v = probe->GetLinearVelocity();
        const b2Vec2 p = probe->GetPosition();
        EXPECT_NEAR(v.Length(), c.velocity.Length(), 1e-3f);
        if (sideWall) {
            EXPECT_NEAR(v.x, -c.velocity.x, 1e-3f);
            EXPECT_NEAR(v.y, c.velocity.y, 1e-3f);
        } else {
            EXPECT_NEAR(v.x, c.velocity.x, 1e-3f);
            EXPECT_NEAR(v.y, -c.velocity.y, 1e-3f);
        }
        EXPECT_GT(p.x, 0.f);
        EXPECT_LT(p.x, 24.f);
        EXPECT_GT(p.y, 5.25f);
        EXPECT_LT(p.y, ceiling);
    }
}
