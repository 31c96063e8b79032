// The level's tutorial steps: LevelGuideSteps holds the records and decides;
// the hooks filled here carry its decisions to the level, the profile and the
// tutorial popup.
#include "level/GameLayer.h"
#include "level/SkillHud.h"
#include "profile/GlobalData.h"
#include "profile/PropTable.h"
#include "common/Navigator.h"

namespace {

constexpr int kFullAnimalPower = 100;
constexpr float kGuideFillSeconds = 0.1f;

// With no active Navigator the record is dropped, and since the hook returns nothing, the guide
// steps are not told that no popup opened.
void showGuide(const TutorialData& record) {
    if (Navigator* nav = Navigator::active()) nav->openGuide(record);
}

}  // namespace

// The hooks that capture this stay stored in m_guide, a member of the layer, so they must not be
// copied to anything that can outlive it. The other hooks reach the profile through its singleton
// and need no layer.
void GameLayer::attachGuideSteps() {
    GuideStepHooks hooks;
    hooks.setStep = [this](GameStep step) { setGameStep(step); };
    hooks.show = showGuide;
    hooks.wasShown = [](int id) { return GlobalData::getSingleton().isGuideShown(id); };
    hooks.markShown = [](int id) { GlobalData::getSingleton().setGuideShown(id); };
    hooks.isPropUnlocked = [this](int kind) { return isPropUnlocked(kind); };
    hooks.giveFreeProp = [](int kind) {
        GlobalData& profile = GlobalData::getSingleton();
        const char* prop = propInfo(kind).countKey;
        // Tops up an empty stock instead of adding on every call: a count of 0 becomes 1, while a
        // count of 3 stays 3, so showing the step again hands out nothing more.
        if (profile.getPropNumber(prop) <= 0) profile.addPropNumber(prop, 1);
    };
    hooks.fillSkills = [this](const TutorialData& record) { fillSkillForGuide(record); };
    hooks.penguinChosen = [] {
        return GlobalData::getSingleton().getSelectedAnimal() == ANIMAL_PENGUIN;
    };
    hooks.fillAnimalPower = [this] { addAnimalSkillPower(kFullAnimalPower); };
    m_guide.attach(std::move(hooks));
}

int GameLayer::propOfGuideStep(int guideId) {
    return LevelGuideSteps::propOfStep(guideId);
}

int GameLayer::haveThisTutorial(int id) const {
    return m_guide.indexOf(id);
}

int GameLayer::haveThisTutorial(TutorialAppear appear) const {
    return m_guide.indexOf(appear);
}

void GameLayer::resetGuideSteps() {
    m_guide.resetForLevel();
}

void GameLayer::guideAfterReadyGo() {
    m_guide.afterReadyGo();
}

void GameLayer::guideAfterFirstShoot() {
    m_guide.afterFirstShot(gameStep());
}

// One record may name several skills; each named colour gets its own amount from the HUD meters,
// spread over kGuideFillSeconds. m_skillHud must exist by then, because it is used without a
// check.
void GameLayer::fillSkillForGuide(const TutorialData& record) {
    const struct {
        bool named;
        Skill_Color colour;
    } fills[] = {{record.fillBomb, SKILL_RED},
                 {record.fillHorz, SKILL_BLUE},
                 {record.fillSnake, SKILL_GREEN},
                 {record.fillFirework, SKILL_YELLOW}};
    for (const auto& f : fills)
        if (f.named)
            fillSkill(f.colour, m_skillHud->meters().fillPerBurst(f.colour), kGuideFillSeconds);
}

// True only while the popup on show is a forced-shot step and the line from the gun to the aim
// point is off vertical. With no Navigator no step can be showing, so the shot is not held.
bool GameLayer::isForcedShotHeld() const {
    Navigator* nav = Navigator::active();
    if (!nav || !LevelGuideSteps::isForcedShotStep(nav->shownGuideId())) return false;
    return LevelGuideSteps::isAimOffVertical(getGunPosition(), m_aim.aimPoint());
}
