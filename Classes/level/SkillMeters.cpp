/*
 * Keeps the gauges behind the skill lanterns and the animal bar, on a scale of 0 to 100.
 * startLevel must come first, since it decides which lanterns are shown, and fills and the animal
 * checks depend on that. creditedBy and lanternOfColour only name lanterns; adding the amount is a
 * separate call to fillLantern. A tap on a full lantern puts its bubble code into m_chosen, and
 * mayTapLantern refuses further taps until forgetChosen empties that list.
 */
#include "level/SkillMeters.h"

#include <algorithm>

#include "board/BubbleCodes.h"

namespace {

// Codes above this are specials; most of them keep a batch from crediting.
constexpr int kLastCreditingCode = BUBBLE_WATER;

}  // namespace

void SkillMeters::startLevel(const std::array<float, kSkillCount>& fills,
                             const std::array<bool, kSkillCount>& hasButton, ANIMAL_KINDS animal) {
    for (int colour = 0; colour < kSkillCount; ++colour) {
        Lantern& lantern = m_lanterns[colour];
        lantern.value = 0.f;
        // The level gives a fraction and the gauge counts to 100: 0.25 becomes 25, so four
        // crediting bursts fill the lantern.
        lantern.fillPerBurst = fills[colour] * 100.f;
        lantern.shown = hasButton[colour] && fills[colour] != 0.f;
    }
    m_animalValue = 0.f;
    // Has to follow the loop, because hasAnimalLanterns reads the shown flags set there.
    m_animalUsable = hasAnimalLanterns(animal);
    m_request = -1;
    m_skillGuideShown = false;
}

LanternChange SkillMeters::fillLantern(Skill_Color colour, float amount) {
    Lantern& lantern = m_lanterns[colour];
    // Draining is handled before the shown test, so a hidden lantern also answers Drained. A value
    // of 20 drained by 30 stops at 0.
    if (amount < 0.f) {
        lantern.value = std::max(0.f, lantern.value + amount);
        return LanternChange::Drained;
    }
    if (!lantern.shown || lantern.value >= kFull) return LanternChange::None;
    // The unclamped sum decides the answer: 95 plus 10 is 105, stored as 100 and reported as
    // BecameFull. The next fill returns None above, so one filling is reported once.
    const float value = lantern.value + amount;
    lantern.value = std::min(value, kFull);
    return value >= kFull ? LanternChange::BecameFull : LanternChange::Filled;
}

std::array<bool, kSkillCount> SkillMeters::creditedBy(const std::vector<BurstBubble>& batch) {
    std::array<bool, kSkillCount> credited{};
    for (const BurstBubble& b : batch) {
        // Returns at once with nothing credited, dropping what earlier bubbles of the batch had
        // earned.
        if (b.code > kLastCreditingCode && b.code != BUBBLE_SIX_COLOUR &&
            b.code != BUBBLE_RANDOM_COLOUR)
            return {};
        for (int colour = 0; colour < kSkillCount; ++colour) {
            const int wanted = skillLook(colour).creditedColour;
            // Only the red lantern counts what a random-colour bubble shows.
            const bool showsRed =
                colour == SKILL_RED && b.code == BUBBLE_RANDOM_COLOUR && b.currentColour == wanted;
            if (b.code == wanted || showsRed) credited[colour] = true;
        }
    }
    return credited;
}

int SkillMeters::lanternOfColour(int colour) {
    for (int skill = 0; skill < kSkillCount; ++skill)
        if (skillLook(skill).creditedColour == colour) return skill;
    return -1;
}

bool SkillMeters::mayTapLantern(const HudMoment& moment) const {
    const bool firstTwoSteps =
        moment.step == GameStep::GuideAfterReadyGo || moment.step == GameStep::GuideAfterFirstShot;
    if (!(moment.step == GameStep::Play || (firstTwoSteps && moment.guideLoaded))) return false;
    // The skill's bubble would take the place of a paid prop bubble.
    const bool propBubbleLoaded =
        moment.gunCode == BUBBLE_SUPER || moment.gunCode == BUBBLE_SIX_COLOUR;
    return moment.hasGun && !propBubbleLoaded && m_chosen.empty();
}

// Does not ask mayTapLantern itself, so that test belongs before the call.
int SkillMeters::tapLantern(Skill_Color colour) {
    Lantern& lantern = m_lanterns[colour];
    if (lantern.value < kFull) {
        m_request = colour;
        return 0;
    }
    lantern.value = 0.f;
    const int code = skillLook(colour).bubbleCode;
    m_chosen.push_back(code);
    return code;
}

// The result points into `records`, so it is good only while that vector stays unchanged.
const TutorialData* SkillMeters::takeSkillGuide(const std::vector<TutorialData>& records,
                                                GameStep step) {
    if (m_skillGuideShown) return nullptr;
    for (const TutorialData& record : records) {
        if (record.tutorialAppear != TUTORIAL_APPEAR_SKILL_TAP) continue;
        const bool show =
            (record.GuideID == 15 && step == GameStep::GuideAfterFirstShot) || record.GuideID == 18;
        // Ends at the first skill-tap record without marking the guide as shown, so guide 15 asked
        // for too early can still appear on a later tap.
        if (!show) return nullptr;
        m_skillGuideShown = true;
        return &record;
    }
    return nullptr;
}

bool SkillMeters::hasAnimalLanterns(ANIMAL_KINDS animal) const {
    switch (animal) {
        case ANIMAL_PENGUIN:
            return isShown(SKILL_RED) || isShown(SKILL_GREEN);
        case ANIMAL_LION:
            return isShown(SKILL_YELLOW) || isShown(SKILL_BLUE);
        default:
            return true;
    }
}

bool SkillMeters::addAnimalPower(int amount, bool barShown, ANIMAL_KINDS animal) {
    if (!barShown || isAnimalFull() || !hasAnimalLanterns(animal)) return false;
    // With amount 0 each call adds 6.7: fourteen reach 93.8 and the fifteenth is cut to 100.
    const float value = m_animalValue + (amount == 0 ? kPowerPerBurst : static_cast<float>(amount));
    m_animalValue = std::min(value, kFull);
    return true;
}

bool SkillMeters::isAnimalTouchable(const HudMoment& moment) const {
    if (isGuideStep(moment.step)) return isAnimalFull() && moment.guideLoaded && m_animalUsable;
    if (moment.step == GameStep::Play) return isAnimalFull() && m_animalUsable;
    return false;
}

AnimalPower SkillMeters::powerOf(ANIMAL_KINDS animal) {
    switch (animal) {
        case ANIMAL_PENGUIN:
            return {{SKILL_RED, SKILL_GREEN}, 0};
        case ANIMAL_LION:
            return {{SKILL_BLUE, SKILL_YELLOW}, 0};
        default:
            return {{}, kCatPowerMoves};
    }
}
