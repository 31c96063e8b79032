// Hooks the board and the bubbles call into features that are built on top
// of them (skills, scoring, level end, special-bubble decorations). Until
// those exist the skills answer with the lengths of their animations, so
// bursts wait as long as they will, and the rest do nothing.
#include "GameLayer.h"

float GameLayer::skillRed(gb::Vec2) {
    return 2.f;
}
float GameLayer::skillBlue(gb::Vec2) {
    return 2.f;
}
float GameLayer::skillGreen(gb::Vec2) {
    return 5.f;
}
float GameLayer::skillYellow(gb::Vec2) {
    return 5.f;
}
void GameLayer::showReduceMoves(gb::Vec2, float) {}
void GameLayer::showAddMoves(gb::Vec2, float) {}
void GameLayer::addEnergy(gb::Vec2, float, int) {}
void GameLayer::emptyEnergy(gb::Vec2, float) {}
void GameLayer::dead(gb::Vec2, float) {}
void GameLayer::addScore(int, gb::Vec2, float, int) {}
void GameLayer::addBubbleParticle(bubble*) {}
