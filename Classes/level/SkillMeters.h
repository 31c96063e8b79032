#pragma once
// The rules of the animal's four lanterns and of its animal bar, without
// drawing: their values, what fills and drains them, what a tap loads, and
// when the animal's power may be used. The HUD (SkillHud) shows them.
#include <array>
#include <vector>

#include "board/SkillTable.h"
#include "level/HudMoment.h"
#include "profile/GlobalData.h"
#include "profile/TutorialData.h"

// What a fill did to a lantern.
enum class LanternChange {
    None,        // hidden, or already full
    Drained,     // a negative amount: down towards 0, decorations off
    Filled,      // up, not yet full
    BecameFull,  // reached 100 by this fill
};

// A board bubble of a bursting batch, as the crediting sees it.
struct BurstBubble {
    int code = 0;
    int currentColour = 0;  // what a random-colour bubble shows
};

// What the animal's power gives once its stars have landed.
struct AnimalPower {
    std::vector<Skill_Color> lanterns;  // filled by kPowerLanternFill each
    int moves = 0;                      // added to the moves left
};

class SkillMeters {
  public:
    static constexpr float kFull = 100.f;
    static constexpr float kPowerPerBurst = 6.7f;
    static constexpr float kPowerLanternFill = 75.f;
    static constexpr int kCatPowerMoves = 3;

    // A new level: every value 0; a lantern whose fill (a fraction, as the
    // level file gives it) is 0, or that has no button, stays hidden for the
    // level.
    void startLevel(const std::array<float, kSkillCount>& fills,
                    const std::array<bool, kSkillCount>& hasButton, ANIMAL_KINDS animal);

    bool isShown(Skill_Color colour) const { return m_lanterns[colour].shown; }
    float valueOf(Skill_Color colour) const { return m_lanterns[colour].value; }
    bool isLanternFull(Skill_Color colour) const { return valueOf(colour) >= kFull; }
    // Percentage points a crediting burst adds.
    float fillPerBurst(Skill_Color colour) const { return m_lanterns[colour].fillPerBurst; }
    // A negative amount drains; a hidden or full lantern takes no fill.
    LanternChange fillLantern(Skill_Color colour, float amount);

    // The lanterns one bursting batch credits, each once whatever its count;
    // a special in the batch (but a six-colour or random-colour bubble)
    // credits nothing.
    static std::array<bool, kSkillCount> creditedBy(const std::vector<BurstBubble>& batch);
    // The lantern an add-energy bubble of that colour fills; -1 for none.
    static int lanternOfColour(int colour);

    // A tap on a lantern counts in play, or in the first two tutorial steps
    // once the popup has opened; and only with a colour bubble in the cannon
    // (not a super or six-colour one) and no skill chosen yet for it.
    bool mayTapLantern(const HudMoment& moment) const;
    // A counted tap: a full lantern empties and its bubble code is chosen for
    // the coming shot (the code is returned); any other records the request
    // and 0 is returned.
    int tapLantern(Skill_Color colour);
    // The skill chosen for the coming shot, at most one.
    const std::vector<int>& chosen() const { return m_chosen; }
    void forgetChosen() { m_chosen.clear(); }
    // Skill_Color of the last tap on a lantern not full; -1 before any.
    int request() const { return m_request; }
    // The level's skill-tap tutorial to show after a tap, once a level:
    // guide 15 only in the step after the first shot, guide 18 at any step.
    // Only the level's first skill-tap record counts. Null for none.
    const TutorialData* takeSkillGuide(const std::vector<TutorialData>& records, GameStep step);
    bool skillGuideShown() const { return m_skillGuideShown; }

    float animalValue() const { return m_animalValue; }
    bool isAnimalFull() const { return m_animalValue >= kFull; }
    bool isAnimalUsable() const { return m_animalUsable; }
    // Fills the animal bar by `amount` (0: one good burst's worth); nothing
    // while the bar is hidden, full, or the animal has no lantern shown.
    // True when the bar moved.
    bool addAnimalPower(int amount, bool barShown, ANIMAL_KINDS animal);
    void emptyAnimal() { m_animalValue = 0.f; }
    // The animal's button takes touches when the bar is full and the power
    // usable: in play, or in a tutorial step once its popup has opened.
    bool isAnimalTouchable(const HudMoment& moment) const;
    static AnimalPower powerOf(ANIMAL_KINDS animal);

  private:
    struct Lantern {
        bool shown = false;
        float fillPerBurst = 0.f;
        float value = 0.f;  // 0..100
    };
    // The animal's own lanterns are shown (the cat needs none).
    bool hasAnimalLanterns(ANIMAL_KINDS animal) const;

    std::array<Lantern, kSkillCount> m_lanterns;
    std::vector<int> m_chosen;
    int m_request = -1;
    bool m_skillGuideShown = false;
    float m_animalValue = 0.f;
    bool m_animalUsable = false;
};
