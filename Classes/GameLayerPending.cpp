// Hooks the board and the bubbles call into features built on top of them:
// the skill burst animations, scoring, moves, skill energy, the level end and
// the special-bubble decorations. None of these is built yet. Each hook logs
// that it was called ("... not built yet") so a level that reaches one shows
// it in the log instead of passing silently; the skill bursts still answer
// with the lengths of their animations, so a burst waits as long as it will.
// The feature that builds a hook replaces its definition here.
#include "GameLayer.h"
#include "bubble.h"
#include "engine/base/Log.h"

namespace {

float pendingSkill(const char* name, float x, float y, float length) {
    gb::log("bubble::%s(%.1f, %.1f): burst animation not built yet", name, x, y);
    return length;
}

void pending(const char* name) {
    gb::log("GameLayer::%s: not built yet", name);
}

}  // namespace

float bubble::skillRed(float x, float y, gb::Node*) {
    return pendingSkill("skillRed", x, y, 2.f);
}
float bubble::skillBlue(float x, float y, gb::Node*) {
    return pendingSkill("skillBlue", x, y, 2.f);
}
float bubble::skillGreen(float x, float y, gb::Node*) {
    return pendingSkill("skillGreen", x, y, 5.f);
}
float bubble::skillYellow(float x, float y, gb::Node*) {
    return pendingSkill("skillYellow", x, y, 5.f);
}

void GameLayer::showReduceMoves(gb::Vec2, float) {
    pending("showReduceMoves");
}
void GameLayer::showAddMoves(gb::Vec2, float) {
    pending("showAddMoves");
}
void GameLayer::addEnergy(gb::Vec2, float, int) {
    pending("addEnergy");
}
void GameLayer::emptyEnergy(gb::Vec2, float) {
    pending("emptyEnergy");
}
void GameLayer::dead(gb::Vec2, float) {
    pending("dead");
}
void GameLayer::addScore(int, gb::Vec2, float, int) {
    pending("addScore");
}
void GameLayer::addBubbleParticle(bubble* b) {
    // Only the skill and prop bubbles (12 to 17) carry decorations.
    if (b && b->state >= BUBBLE_SUPER && b->state <= BUBBLE_WHIRLWIND) pending("addBubbleParticle");
}
