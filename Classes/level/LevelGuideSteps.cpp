/*
 * Picks the tutorial record due after ready-go or after the first shot and acts on it through
 * m_hooks: showing it, filling skills or power, or putting the game in play. Each of the two
 * moments is handled at most once until resetForLevel clears its flag. A shown prop step is
 * remembered by its index in m_records, from which propOfShownStep finds the prop it hands out.
 */
#include "level/LevelGuideSteps.h"

#include <cmath>

#include "profile/PropTable.h"

namespace {

constexpr float kPi = 3.14159f;
constexpr float kForcedShotDegrees = 3.f;
// The animal's power is taught on the penguin only.
constexpr int kAnimalPowerGuide = 50;

}  // namespace

int LevelGuideSteps::propOfStep(int guideId) {
    switch (guideId) {
        case 27:
            return PROP_KIND_LINE;
        case 29:
            return PROP_KIND_SUPER;
        case 25:
            return PROP_KIND_SIX;
        case 65:
        case 69:
        case 73:
            return PROP_KIND_SPECIAL;
        default:
            return kNotAPropStep;
    }
}

bool LevelGuideSteps::isForcedShotStep(int guideId) {
    return guideId >= 53 && guideId <= 56;
}

bool LevelGuideSteps::isAimOffVertical(gb::Vec2 gun, gb::Vec2 aim) {
    // Straight up gives 0 and the right side is positive. An aim 5 right and 100 up gives about
    // 2.9 degrees and still counts as vertical; 10 right gives about 5.7 and is off.
    const float degrees = std::atan2(aim.y - gun.y, gun.x - aim.x) * 180.f / kPi - 90.f;
    return !(std::fabs(degrees) < kForcedShotDegrees);
}

void LevelGuideSteps::resetForLevel() {
    m_readyGoDone = false;
    m_firstShotDone = false;
    m_propStepIndex = -1;
}

// Returns the first match when an id occurs twice, and -1 when there is none.
int LevelGuideSteps::indexOf(int guideId) const {
    for (size_t i = 0; i < m_records.size(); ++i)
        if (m_records[i].GuideID == guideId) return static_cast<int>(i);
    return -1;
}

int LevelGuideSteps::indexOf(TutorialAppear appear) const {
    for (size_t i = 0; i < m_records.size(); ++i)
        if (m_records[i].tutorialAppear == appear) return static_cast<int>(i);
    return -1;
}

// The pointer leads into m_records, so it must not be kept across a change of the records.
const TutorialData* LevelGuideSteps::firstAt(int appear) const {
    for (const TutorialData& t : m_records)
        if (static_cast<int>(t.tutorialAppear) == appear) return &t;
    return nullptr;
}

int LevelGuideSteps::propOfShownStep() const {
    // Covers -1, meaning no prop step was shown, and an index past the end of the records.
    if (m_propStepIndex < 0 || m_propStepIndex >= static_cast<int>(m_records.size()))
        return kNotAPropStep;
    return propOfStep(m_records[m_propStepIndex].GuideID);
}

void LevelGuideSteps::afterReadyGo() {
    if (m_records.empty() || m_readyGoDone) return;
    // Set before the lookup, so a level without a matching record also counts as done.
    m_readyGoDone = true;
    const int i = indexOf(TUTORIAL_APPEAR_AFTER_READY_GO);
    if (i == -1) return;
    // A copy stays valid even if a hook changes m_records.
    const TutorialData record = m_records[i];
    if (const int kind = propOfStep(record.GuideID); kind != kNotAPropStep) {
        // A locked button takes no tap, so its step could only be closed by
        // the back key; it waits, unseen, for a visit with the prop unlocked
        // (a profile whose new-prop popup never closed reaches here so).
        if (m_hooks.wasShown(record.GuideID) || !m_hooks.propUnlocked(kind)) {
            m_hooks.setStep(GameStep::Play);
            return;
        }
        m_hooks.giveFreeProp(kind);
        m_hooks.show(record);
        // Marked whatever showsOnce says, so that wasShown can stop the prop from being given
        // again.
        m_hooks.markShown(record.GuideID);
        m_propStepIndex = i;
        return;
    }
    // This type shows no popup that could close later, so play starts at once.
    if (record.Type == TUTORIAL_TYPE_SKILL_FILL) {
        m_hooks.fillSkills(record);
        m_hooks.setStep(GameStep::Play);
        return;
    }
    if (seenBefore(record)) {
        m_hooks.setStep(GameStep::Play);
        return;
    }
    showRecord(record);
}

bool LevelGuideSteps::seenBefore(const TutorialData& record) const {
    return record.showsOnce && m_hooks.wasShown(record.GuideID);
}

void LevelGuideSteps::showRecord(const TutorialData& record) {
    m_hooks.show(record);
    if (record.showsOnce) m_hooks.markShown(record.GuideID);
}

void LevelGuideSteps::afterFirstShot(GameStep current) {
    if (m_records.empty() || m_firstShotDone) return;
    // Set before the step is tested, so a first shot that ends the level uses up this moment too.
    m_firstShotDone = true;
    // A first shot that ended the level keeps the level end's steps.
    if (current != GameStep::Play) return;
    const int i = indexOf(TUTORIAL_APPEAR_AFTER_FIRST_SHOT);
    if (i == -1) return;
    const TutorialData record = m_records[i];
    // The step seen on an earlier visit leaves the game in play.
    if (seenBefore(record)) return;
    m_hooks.setStep(GameStep::GuideAfterFirstShot);
    if (record.GuideID == kAnimalPowerGuide) {
        // Returns without marking the record as shown, so it can still appear on a later visit
        // with the penguin.
        if (!m_hooks.penguinChosen()) {
            m_hooks.setStep(GameStep::Play);
            return;
        }
        // The power is filled before the record appears, so the animal is charged when the step
        // shows.
        m_hooks.fillAnimalPower();
    }
    showRecord(record);
}
