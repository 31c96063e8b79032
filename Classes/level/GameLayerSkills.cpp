// The level's entries for the animal's skills: the lanterns, the animal bar
// and the animal's power live in SkillHud; these hand it what the level knows.
#include "common/Navigator.h"
#include "engine/base/Log.h"
#include "engine/base/NotificationCenter.h"
#include "engine/menu/MenuItem.h"
#include "level/GameLayer.h"
#include "level/SkillHud.h"
#include "level/bubble.h"
#include "profile/GlobalData.h"

namespace {

// The touch event code that counts as a tap; the handlers below ignore all others.
constexpr int kReleased = 2;

ANIMAL_KINDS selectedAnimal() {
    return GlobalData::getSingleton().getSelectedAnimal();
}

}  // namespace

// Gathers the level's state into one value, so the HUD parts can decide without reaching into the
// level. It is a copy: take a new one after the step, gun or guide flag changes.
HudMoment GameLayer::hudMoment() const {
    HudMoment moment;
    moment.step = gameStep();
    moment.guideLoaded = m_guideLoaded;
    moment.hasGun = m_cannon.gun() != nullptr;
    moment.gunCode = m_cannon.gunCode();
    moment.guideProp = m_guide.propOfShownStep();
    return moment;
}

void GameLayer::buildSkillHud() {
    using Callback = void (GameLayer::*)(gb::Ref*, int);
    // Indexed by Skill_Color, so the order must match the enum: the entry at SKILL_BLUE has to be
    // blueTapCallback.
    static const Callback kTaps[kSkillCount] = {
        &GameLayer::redTapCallback, &GameLayer::blueTapCallback, &GameLayer::greenTapCallback,
        &GameLayer::yellowTapCallback};
    SkillHudHooks hooks;
    hooks.lanternTouched = [this](Skill_Color colour, gb::Ref* sender, int event) {
        (this->*kTaps[colour])(sender, event);
    };
    hooks.animalTouched = [this](gb::Ref* sender, int event) {
        useAnimalSkillCallback(sender, event);
    };
    // Code 0 makes setReloadBubble read the chosen skill back from the HUD's meters, so the HUD
    // must have recorded the choice before it calls this hook.
    hooks.loadChosenSkill = [this] { setReloadBubble(0); };
    // The animal's power is used in two stages: the tap starts it in useAnimalSkillCallback, and
    // the moves are granted only when this hook reports the landing.
    hooks.animalPowerLanded = [this] { useAnimalSkill(); };
    m_skillHud = std::make_unique<SkillHud>([this](const char* name) { return findWidget(name); },
                                            this, m_uiLayer, std::move(hooks));
    // Called once m_skillHud is assigned, because the level's methods behind the hooks reach the
    // HUD through that member.
    m_skillHud->buildLanterns();
}

const SkillHud& GameLayer::skillHud() const {
    return *m_skillHud;
}

// Clearing the flag keeps a guide popup loaded in an earlier level from counting in this one.
void GameLayer::resetSkills() {
    m_skillHud->startLevel(m_levelData, selectedAnimal());
    m_guideLoaded = false;
}

void GameLayer::showAnimalSkillPhoto() {
    m_skillHud->showAnimalPhoto(selectedAnimal());
}

bool GameLayer::isSkillShown(Skill_Color colour) const {
    return m_skillHud->isLanternShown(colour);
}

void GameLayer::fillRedSkill(float amount, float duration) {
    fillSkill(SKILL_RED, amount, duration);
}
void GameLayer::fillBlueSkill(float amount, float duration) {
    fillSkill(SKILL_BLUE, amount, duration);
}
void GameLayer::fillGreenSkill(float amount, float duration) {
    fillSkill(SKILL_GREEN, amount, duration);
}
void GameLayer::fillYellowSkill(float amount, float duration) {
    fillSkill(SKILL_YELLOW, amount, duration);
}

void GameLayer::fillSkill(Skill_Color colour, float amount, float duration) {
    m_skillHud->fillLantern(colour, amount, duration);
}

// Reads the cells named in m_eraseList, so it must run while the list is filled and the bubbles
// are still on the board. Empty cells are skipped; the rest are credited as one batch, not bubble
// by bubble.
void GameLayer::getSillEnergy() {
    std::vector<BurstBubble> batch;
    for (int key : m_eraseList) {
        const BubbleCell* b = m_board.cell(key);
        if (!b) continue;
        batch.push_back({b->state, b->m_currentColour});
    }
    m_skillHud->creditBatch(batch);
}

// Position and delay are ignored; only the colour decides which lantern gains.
void GameLayer::addEnergy(gb::Vec2, float, int colour) {
    m_skillHud->fillFromEnergyBubble(colour);
}

void GameLayer::emptyEnergy(gb::Vec2, float) {
    m_skillHud->drainLanterns();
}

// The bars move by their own progress actions; nothing is left for the frame.
void GameLayer::updateEnergyBar(float) {}

void GameLayer::updateSkillButtonLight() {
    m_skillHud->refreshLights();
}

void GameLayer::redTapCallback(gb::Ref*, int touchEvent) {
    tapSkill(SKILL_RED, touchEvent);
}
void GameLayer::blueTapCallback(gb::Ref*, int touchEvent) {
    tapSkill(SKILL_BLUE, touchEvent);
}
void GameLayer::greenTapCallback(gb::Ref*, int touchEvent) {
    tapSkill(SKILL_GREEN, touchEvent);
}
void GameLayer::yellowTapCallback(gb::Ref*, int touchEvent) {
    tapSkill(SKILL_YELLOW, touchEvent);
}

void GameLayer::tapSkill(Skill_Color colour, int touchEvent) {
    if (touchEvent != kReleased) return;
    const gb::Sprite* gunSprite = m_cannon.gun() ? m_cannon.gun()->m_sprite : nullptr;
    // The HUD judges the tap from a snapshot that still holds the guide flag, which is why the
    // flag is cleared afterwards. A refused tap leaves the flag set and sends no notification.
    if (!m_skillHud->tapLantern(colour, hudMoment(), gunSprite)) return;
    m_guideLoaded = false;
    useSillDone(colour);
}

// The notification goes out for every accepted tap; a guide opens only if the HUD hands over a
// record and a Navigator is active.
void GameLayer::useSillDone(Skill_Color) {
    gb::NotificationCenter::getInstance()->postNotification("DidSkillUsedNotification");
    if (const TutorialData* record = m_skillHud->takeSkillGuide(m_guide.records(), gameStep()))
        if (Navigator* nav = Navigator::active()) nav->openGuide(*record);
}

// Returns the first chosen skill's bubble code, or 0 when none is chosen, which setReloadBubble
// passes on unchanged.
int GameLayer::getSkillCombinationState() {
    const std::vector<int>& chosen = m_skillHud->meters().chosen();
    if (chosen.empty()) {
        gb::log("skillBubbleList size == 0!!!");
        return 0;
    }
    return chosen.front();
}

// Called by shoot() after the shot has left, so a skill chosen for one bubble does not carry over
// to the next.
void GameLayer::clearChosenSkills() {
    m_skillHud->forgetChosen();
}

void GameLayer::setGuideLoaded() {
    m_guideLoaded = true;
}

void GameLayer::addAnimalSkillPower(int amount) {
    m_skillHud->addAnimalPower(amount, selectedAnimal());
}

void GameLayer::showAnimalFillParticle(float dt) {
    m_skillHud->refreshAnimalGlow(dt, selectedAnimal());
}

// Only starts the power, handing over the swap button; the level's move count is untouched until
// useAnimalSkill.
void GameLayer::useAnimalSkillCallback(gb::Ref*, int touchEvent) {
    if (touchEvent != kReleased) return;
    m_skillHud->useAnimalPower(selectedAnimal(), m_swapButton);
}

void GameLayer::useAnimalSkill() {
    // Zero moves means the landing changes nothing here. Otherwise the moves are added first, so
    // that showLastBubble gets the raised count: 3 left and 5 gained shows 8. shoot() passes one
    // less than movesLeft() because its own move is not yet spent.
    if (const int moves = m_skillHud->landAnimalPower(selectedAnimal())) {
        m_flow.gainMoves(moves);
        showLastBubble(movesLeft());
    }
}
