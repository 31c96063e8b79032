// The level's entries for the player's animal (AnimalView).
#include "level/GameLayer.h"

void GameLayer::loadCat(gb::Vec2 gun) {
    m_animal.loadNextToCannon(gun);
}

void GameLayer::playCatAnim(const std::string& movement) {
    m_animal.playMovement(movement);
}
