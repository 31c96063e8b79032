/*
 * Sorts the contacts that begin while a shot is under way into bubble hits, ceiling hits and wall
 * bounces, and passes the first two on through hooks. The physics world is locked during these
 * calls, so a hook must not create or destroy bodies.
 */
#include "level/MyContactListener.h"

#include "level/BubbleEffects.h"
#include "level/bubble.h"

namespace {

// The cast is unchecked: a body's user data must be a bubble pointer or zero, and zero gives null.
bubble* bubbleOf(b2Fixture* fixture) {
    return reinterpret_cast<bubble*>(fixture->GetBody()->GetUserData().pointer);
}

}  // namespace

void MyContactListener::BeginContact(b2Contact* contact) {
    if (!m_hooks.isShooting || !m_hooks.isShooting()) return;
    b2Fixture* fixtureA = contact->GetFixtureA();
    b2Fixture* fixtureB = contact->GetFixtureB();
    bubble* a = bubbleOf(fixtureA);
    bubble* b = bubbleOf(fixtureB);
    if (a && b && a->m_phase == BubblePhase::Flying && b->m_phase == BubblePhase::Flying) return;
    if (a && b && m_hooks.shotTouched) {
        // The shot may be either fixture of the contact, so both orders are tried.
        if (a->m_phase == BubblePhase::Flying && b->m_phase == BubblePhase::OnBoard) {
            m_hooks.shotTouched(b, a);
        } else if (b->m_phase == BubblePhase::Flying && a->m_phase == BubblePhase::OnBoard) {
            m_hooks.shotTouched(a, b);
        }
    }
    checkIsDeadLine(a, fixtureB);
    checkIsDeadLine(b, fixtureA);
}

void MyContactListener::checkIsDeadLine(bubble* b, b2Fixture* fixture) {
    if (!b || !fixture || b->m_phase != BubblePhase::Flying) return;
    // Tested before the wall, so a ceiling fixture on the wall's body still counts as a landing
    // and not as a bounce.
    if (m_hooks.ceilingFixture && fixture == m_hooks.ceilingFixture()) {
        b->m_hitCeiling = true;
        playGameEffect("res/music/last_bouns.ogg");
        if (m_hooks.shotHitCeiling) m_hooks.shotHitCeiling(b);
    } else if (m_hooks.wallBody && fixture->GetBody() == m_hooks.wallBody()) {
        // A shot starts on the floor's edge; only the side walls bounce it.
        if (m_hooks.floorFixture && fixture == m_hooks.floorFixture()) return;
        playGameEffect("res/music/last_bouns.ogg");
    }
}
