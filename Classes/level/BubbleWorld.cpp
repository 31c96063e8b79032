#include "level/BubbleWorld.h"

#include "board/BubbleCodes.h"

b2World* gWorld = nullptr;

BubbleWorld::BubbleWorld() : m_world(std::make_unique<b2World>(b2Vec2(0.f, 0.f))) {
    gWorld = m_world.get();
    b2BodyDef def;  // static, at the origin, awake and enabled
    m_ceilingBody = m_world->CreateBody(&def);
    m_wallBody = m_world->CreateBody(&def);
}

BubbleWorld::~BubbleWorld() {
    if (gWorld == m_world.get()) gWorld = nullptr;
}

void BubbleWorld::resetEdges(float screenHeight) {
    while (b2Fixture* f = m_wallBody->GetFixtureList()) m_wallBody->DestroyFixture(f);
    m_floorFixture = nullptr;
    if (m_ceilingFixture) {
        m_ceilingBody->DestroyFixture(m_ceilingFixture);
        m_ceilingFixture = nullptr;
    }
    m_ceilingBody->SetTransform(b2Vec2(0.f, 0.f), 0.f);

    const float top = (screenHeight - 75.f) * PIXEL_METER_RADIO;
    m_wallTop = top;
    // Edges collide only from the right of their direction, so the outline is
    // walked clockwise (y up) to keep the play area on the solid side:
    // top-left, top-right, bottom-right, bottom-left.
    const b2Vec2 topLeft(0.f, top);
    const b2Vec2 topRight(kBoardWidthMetres, top);
    const b2Vec2 bottomRight(kBoardWidthMetres, kFloorMetres);
    const b2Vec2 bottomLeft(0.f, kFloorMetres);
    const b2Vec2 loop[4] = {topLeft, topRight, bottomRight, bottomLeft};

    auto addEdge = [&](b2Body* body, int from) {
        b2EdgeShape edge;
        edge.SetOneSided(loop[(from + 3) % 4], loop[from], loop[(from + 1) % 4],
                         loop[(from + 2) % 4]);
        b2FixtureDef fd;
        fd.shape = &edge;
        fd.density = 0.f;
        return body->CreateFixture(&fd);
    };
    addEdge(m_wallBody, 3);  // left wall
    m_floorFixture = addEdge(m_wallBody, 2);
    addEdge(m_wallBody, 1);  // right wall
    m_ceilingFixture = addEdge(m_ceilingBody, 0);
}

bool BubbleWorld::turnAboveWallTops(b2Body* shot) const {
    const b2Fixture* fixture = shot ? shot->GetFixtureList() : nullptr;
    if (!fixture || fixture->IsSensor()) return false;
    const b2Vec2 at = shot->GetPosition();
    if (at.y <= m_wallTop) return false;
    // As an edge would: it touches once within its radius and the edge's skin.
    const float reach = fixture->GetShape()->m_radius + b2_polygonRadius;
    const b2Vec2 v = shot->GetLinearVelocity();
    const bool outLeft = at.x < reach && v.x < 0.f;
    const bool outRight = at.x > kBoardWidthMetres - reach && v.x > 0.f;
    if (!outLeft && !outRight) return false;
    shot->SetLinearVelocity(b2Vec2(-v.x, v.y));
    return true;
}
