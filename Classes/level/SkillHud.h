#pragma once
// The HUD of the animal's skills: the four lanterns with their energy bars,
// lights and decorations, the animal bar with its portrait, and the animal's
// power with its flying stars. The rules are SkillMeters'; this draws them.
// It tells the level what it needs through SkillHudHooks.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Types.h"
#include "level/SkillMeters.h"

namespace gb {
class Armature;
class Node;
class ProgressTimer;
class Ref;
class Sprite;
class Widget;
}  // namespace gb

struct LevelData;

struct SkillHudHooks {
    // A touch event on a lantern's button and on the animal's button.
    std::function<void(Skill_Color, gb::Ref*, int)> lanternTouched;
    std::function<void(gb::Ref*, int)> animalTouched;
    // A full lantern was tapped: its bubble (the chosen code) goes into the cannon.
    std::function<void()> loadChosenSkill;
    // The animal's stars have landed: the power takes effect.
    std::function<void()> animalPowerLanded;
};

class SkillHud {
  public:
    using WidgetFinder = std::function<gb::Widget*(const char*)>;

    // `level` takes the effects over the board, `hud` the flying stars.
    SkillHud(WidgetFinder find, gb::Node* level, gb::Node* hud, SkillHudHooks hooks);

    const SkillMeters& meters() const { return m_meters; }
    bool isLanternShown(Skill_Color colour) const;
    // The bars drawn: a lantern's, and the animal's; null without the art.
    const gb::ProgressTimer* lanternBar(Skill_Color colour) const { return m_views[colour].bar; }
    const gb::ProgressTimer* animalBar() const { return m_animalBar; }

    // Once, when the level's HUD is built: bars, lanterns and listeners.
    void buildLanterns();
    // Every bar at 0 and idle; the level's fills decide which lanterns show.
    void startLevel(const LevelData* level, ANIMAL_KINDS animal);
    void showAnimalPhoto(ANIMAL_KINDS animal);

    // Moves a lantern by `amount` points over `duration` seconds (negative
    // drains), with the sound, the shake and the decorations of a lantern
    // becoming full.
    void fillLantern(Skill_Color colour, float amount, float duration);
    void creditBatch(const std::vector<BurstBubble>& batch);
    void fillFromEnergyBubble(int colour);
    void drainLanterns();
    // A released tap on a lantern; true when it counted (the tap then ends
    // the wait for a tutorial popup). `gunSprite` shows the cannon's bubble.
    bool tapLantern(Skill_Color colour, const HudMoment& moment, const gb::Sprite* gunSprite);
    void forgetChosen() { m_meters.forgetChosen(); }
    const TutorialData* takeSkillGuide(const std::vector<TutorialData>& records, GameStep step) {
        return m_meters.takeSkillGuide(records, step);
    }
    // Each frame: a light shows on every full lantern.
    void refreshLights();

    void addAnimalPower(int amount, ANIMAL_KINDS animal);
    // Each frame: the slot and the portrait's pulse and glow of a full bar.
    void refreshAnimalGlow(float dt, ANIMAL_KINDS animal);
    void refreshAnimalTouch(const HudMoment& moment);
    // A released tap on the full animal button: the screen darkens and stars
    // fly to what the power fills (`movesTarget` for the cat's moves); the
    // power lands when they do. Nothing but the notification while one runs.
    void useAnimalPower(ANIMAL_KINDS animal, gb::Node* movesTarget);
    // The power itself: fills the animal's lanterns; returns moves to add.
    int landAnimalPower(ANIMAL_KINDS animal);

  private:
    struct LanternView {
        gb::Widget* button = nullptr;
        gb::ProgressTimer* bar = nullptr;
        gb::Armature* lantern = nullptr;
        gb::Widget* light = nullptr;
    };
    // Moves a bar to `percent` over `duration` (at once for 0); the newest
    // request replaces one still running, so a bar ends where the rules say.
    static void runBarTo(gb::ProgressTimer* bar, float duration, float percent, int tag = -1);
    void showFull(Skill_Color colour);
    float addSkillFullCycleFeffect(int index);
    static void shakeSkill(float duration, gb::Node* node);
    static void playSkillAnimation(gb::Armature* node, const std::string& movement);
    static void playAnimalSkillSound(ANIMAL_KINDS animal);
    float moveStarParticleTo(float delay, gb::Node* target);
    void addSkillFullParticle(gb::Node* node);

    WidgetFinder m_find;
    gb::Node* m_level;
    gb::Node* m_hud;
    SkillHudHooks m_hooks;
    SkillMeters m_meters;
    std::array<LanternView, kSkillCount> m_views;
    gb::ProgressTimer* m_animalBar = nullptr;
    gb::Widget* m_animalBarBg = nullptr;
    gb::Widget* m_animalButton = nullptr;
    gb::Widget* m_portrait = nullptr;
    float m_animalGlowTimer = 0.f;
};
