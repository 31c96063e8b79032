// The player's animal beside the cannon and the movements it plays.
#include <cstdio>
#include <string>

#include "level/GameLayer.h"
#include "profile/GlobalData.h"
#include "engine/animation/Armature.h"

namespace {
constexpr int kAnimalTag = 6000;
}

void GameLayer::loadCat(gb::Vec2 gun) {
    removeChildByTag(kAnimalTag);
    gb::Armature* animal =
        gb::Armature::create(GlobalData::getSingleton().getSelectedAnimalAramatureName());
    if (!animal) return;
    animal->setTag(kAnimalTag);
    animal->setPosition(gun.x, gun.y + 30.f - 250.f);
    animal->setScale(0.64f);
    addChild(animal, -10);
    animal->getAnimation()->setMovementEventCallback(
        [this](gb::Armature*, gb::MovementEventType type, const std::string& movement) {
            if (type != gb::MovementEventType::Complete) return;
            const int suit = static_cast<int>(GlobalData::getSingleton().getSelectedSuit());
            const std::string toss = suit ? "toss_suit" + std::to_string(suit) : "toss";
            const std::string cheer = suit ? "cheer_suit" + std::to_string(suit) : "cheer";
            if (movement != toss && movement != cheer) return;
            if (movement == toss) m_isTossing = false;
            playCatAnim(m_comboCount < 5 ? "idle" : "high");
        });
}

void GameLayer::playCatAnim(const std::string& movement) {
    auto* animal = dynamic_cast<gb::Armature*>(getChildByTag(kAnimalTag));
    if (!animal) return;
    std::string name = movement;
    const int suit = static_cast<int>(GlobalData::getSingleton().getSelectedSuit());
    static const char* const kSuited[] = {"lose", "win", "toss", "aim", "idle", "high", "cheer"};
    if (suit != 0)
        for (const char* suited : kSuited)
            if (name == suited) name += "_suit" + std::to_string(suit);
    if (movement == "toss") m_isTossing = true;
    animal->getAnimation()->stop();
    animal->getAnimation()->play(name);
}
