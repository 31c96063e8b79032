#include "level/MyContactListener.h"

#include "level/BubbleEffects.h"
#include "level/GameLayer.h"
#include "level/bubble.h"

namespace {

bubble* bubbleOf(b2Fixture* fixture) {
    return reinterpret_cast<bubble*>(fixture->GetBody()->GetUserData().pointer);
}

}  // namespace

void MyContactListener::BeginContact(b2Contact* contact) {
    if (!m_layer || !m_layer->m_isShooting) return;
    b2Fixture* fixtureA = contact->GetFixtureA();
    b2Fixture* fixtureB = contact->GetFixtureB();
    bubble* a = bubbleOf(fixtureA);
    bubble* b = bubbleOf(fixtureB);
    if (a && b && a->m_phase == 2 && b->m_phase == 2) return;
    if (a && b) {
        if (a->m_phase == 2 && b->m_phase == 3) {
            m_layer->throughBubble(b, a);
            m_layer->addMoveEndBubble(a, b);
        } else if (b->m_phase == 2 && a->m_phase == 3) {
            m_layer->throughBubble(a, b);
            m_layer->addMoveEndBubble(b, a);
        }
    }
    checkIsDeadLine(a, fixtureB);
    checkIsDeadLine(b, fixtureA);
}

void MyContactListener::checkIsDeadLine(bubble* b, b2Fixture* fixture) {
    if (!m_layer || !b || !fixture || b->m_phase != 2) return;
    if (fixture == m_layer->getCeilingFixture()) {
        b->m_hitCeiling = true;
        playGameEffect("res/music/last_bouns.ogg");
        m_layer->addMoveEndBubble(b, b);
    } else if (fixture->GetBody() == m_layer->getWallBody()) {
        playGameEffect("res/music/last_bouns.ogg");
    }
}
