// The level's tutorial steps: which appear after ready-go and after the first
// shot, the prop steps that give one free prop, and the forced vertical shot.
#include <cmath>

#include "level/GameLayer.h"
#include "profile/GlobalData.h"
#include "profile/PropTable.h"
#include "common/Navigator.h"
#include "engine/base/Log.h"

namespace {

constexpr float kPi = 3.14159f;
constexpr float kForcedShotDegrees = 3.f;
constexpr int kAnimalPowerGuide = 50;
constexpr int kFullAnimalPower = 100;
constexpr float kGuideFillSeconds = 0.1f;

bool isForcedShotStep(int guideId) {
    return guideId >= 53 && guideId <= 56;
}

void showGuide(const TutorialData& record) {
    if (Navigator* nav = Navigator::active()) nav->openGuide(record);
}

}  // namespace

int GameLayer::propOfGuideStep(int guideId) {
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

int GameLayer::haveThisTutorial(int id) const {
    for (size_t i = 0; i < m_levelTutorials.size(); ++i)
        if (m_levelTutorials[i].GuideID == id) return static_cast<int>(i);
    return -1;
}

int GameLayer::haveThisTutorial(TutorialAppear appear) const {
    for (size_t i = 0; i < m_levelTutorials.size(); ++i)
        if (m_levelTutorials[i].tutorialAppear == appear) return static_cast<int>(i);
    return -1;
}

void GameLayer::resetGuideSteps() {
    m_readyGoGuideDone = false;
    m_firstShotGuideDone = false;
    m_propGuideIndex = -1;
}

void GameLayer::guideAfterReadyGo() {
    if (m_levelTutorials.empty() || m_readyGoGuideDone) return;
    m_readyGoGuideDone = true;
    const int i = haveThisTutorial(TUTORIAL_APPEAR_AFTER_READY_GO);
    if (i == -1) return;
    const TutorialData record = m_levelTutorials[i];
    if (const int kind = propOfGuideStep(record.GuideID); kind != kNotAPropStep) {
        GlobalData& profile = GlobalData::getSingleton();
        // A locked button takes no tap, so its step could only be closed by
        // the back key; it waits, unseen, for a visit with the prop unlocked
        // (a profile whose new-prop popup never closed reaches here so).
        if (profile.isGuideShown(record.GuideID) || !isPropUnlocked(kind)) {
            m_gameStep = GameStep::Play;
            return;
        }
        const char* prop = propInfo(kind).countKey;
        if (profile.getPropNumber(prop) <= 0) profile.addPropNumber(prop, 1);
        showGuide(record);
        profile.setGuideShown(record.GuideID);
        m_propGuideIndex = i;
        return;
    }
    if (record.Type == TUTORIAL_TYPE_SKILL_FILL) {
        fillSkillForGuide(record);
        m_gameStep = GameStep::Play;
        return;
    }
    showGuide(record);
}

void GameLayer::guideAfterFirstShoot() {
    if (m_levelTutorials.empty() || m_firstShotGuideDone) return;
    m_firstShotGuideDone = true;
    // A first shot that ended the level keeps the level end's steps.
    if (m_gameStep != GameStep::Play) return;
    const int i = haveThisTutorial(TUTORIAL_APPEAR_AFTER_FIRST_SHOT);
    if (i == -1) return;
    m_gameStep = GameStep::GuideAfterFirstShot;
    const TutorialData record = m_levelTutorials[i];
    if (record.GuideID == kAnimalPowerGuide) {
        // Only the penguin's power is taught this way.
        if (GlobalData::getSingleton().getSelectedAnimal() != ANIMAL_PENGUIN) {
            m_gameStep = GameStep::Play;
            return;
        }
        addAnimalSkillPower(kFullAnimalPower);
    }
    showGuide(record);
}

void GameLayer::fillSkillForGuide(const TutorialData& record) {
    const struct {
        bool named;
        Skill_Color colour;
    } fills[] = {{record.fillBomb, SKILL_RED},
                 {record.fillHorz, SKILL_BLUE},
                 {record.fillSnake, SKILL_GREEN},
                 {record.fillFirework, SKILL_YELLOW}};
    for (const auto& f : fills)
        if (f.named) fillSkill(f.colour, m_lanterns[f.colour].fillPerBurst, kGuideFillSeconds);
}

bool GameLayer::isForcedShotHeld() const {
    Navigator* nav = Navigator::active();
    if (!nav || !isForcedShotStep(nav->shownGuideId())) return false;
    const gb::Vec2 gun = getGunPosition();
    const gb::Vec2 aim = m_aim.aimPoint();
    const float degrees = std::atan2(aim.y - gun.y, gun.x - aim.x) * 180.f / kPi - 90.f;
    return !(std::fabs(degrees) < kForcedShotDegrees);
}
