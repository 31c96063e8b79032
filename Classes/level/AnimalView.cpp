/*
 * Keeps one animal armature as a tagged child of the level and drives its movements. The armature
 * is looked up by tag for each use, so no pointer to it is stored. When a toss or cheer completes,
 * the callback picks the resting movement through playMovement.
 */
#include "level/AnimalView.h"
#include "level/NodeTags.h"

#include <utility>

#include "engine/animation/Armature.h"
#include "profile/GlobalData.h"

namespace {

int wornSuit() {
    return static_cast<int>(GlobalData::getSingleton().getSelectedSuit());
}

}  // namespace

AnimalView::AnimalView(gb::Node* level, std::function<bool()> highSpirits)
    : m_level(level), m_highSpirits(std::move(highSpirits)) {}

gb::Armature* AnimalView::armature() const {
    return dynamic_cast<gb::Armature*>(m_level->getChildByTag(kAnimalTag));
}

void AnimalView::loadNextToCannon(gb::Vec2 gun) {
    m_level->removeChildByTag(kAnimalTag);
    gb::Armature* animal =
        gb::Armature::create(GlobalData::getSingleton().getSelectedAnimalAramatureName());
    if (!animal) return;
    animal->setTag(kAnimalTag);
    // The net offset is 220 points below the gun: a gun at y 150 puts the animal at -70.
    animal->setPosition(gun.x, gun.y + 30.f - 250.f);
    animal->setScale(0.64f);
    m_level->addChild(animal, -10);
    // The callback captures this, so the view must outlive the armature's animation.
    animal->getAnimation()->setMovementEventCallback(
        [this](gb::Armature*, gb::MovementEventType type, const std::string& movement) {
            if (type != gb::MovementEventType::Complete) return;
            // The suit is read afresh here, so it must be the one the movement started with for
            // the names to match.
            const int suit = wornSuit();
            const std::string toss = suit ? "toss_suit" + std::to_string(suit) : "toss";
            const std::string cheer = suit ? "cheer_suit" + std::to_string(suit) : "cheer";
            if (movement != toss && movement != cheer) return;
            if (movement == toss) m_isTossing = false;
            playMovement(m_highSpirits() ? "high" : "idle");
        });
}

void AnimalView::playMovement(const std::string& movement) {
    gb::Armature* animal = armature();
    if (!animal) return;
    std::string name = movement;
    const int suit = wornSuit();
    // With suit 2, "aim" becomes "aim_suit2"; a name not listed plays unchanged.
    static const char* const kSuited[] = {"lose", "win", "toss", "aim", "idle", "high", "cheer"};
    if (suit != 0)
        for (const char* suited : kSuited)
            if (name == suited) name += "_suit" + std::to_string(suit);
    // Set only once an animal is known to exist, since its callback is what clears the flag.
    if (movement == "toss") m_isTossing = true;
    animal->getAnimation()->stop();
    animal->getAnimation()->play(name);
}
