// Using a lantern: a tap on a full one loads its special bubble for the
// coming shot; any tap may show the level's skill tutorial.
#include "level/BubbleEffects.h"
#include "level/GameLayer.h"
#include "profile/TutorialData.h"
#include "level/bubble.h"
#include "common/Navigator.h"
#include "engine/animation/Armature.h"
#include "engine/base/Log.h"
#include "engine/base/NotificationCenter.h"
#include "engine/sprites/Sprite.h"
#include "engine/ui/Widget.h"

namespace {}  // namespace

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
    if (touchEvent != static_cast<int>(gb::TouchEventType::Ended)) return;
    // Read before anything changes the gun: in a tutorial step a super or six-colour bubble
    // already loaded blocks the skill.
    const int gun = m_cannon.gunCode();
    const bool inTutorial = (m_gameStep == GameStep::GuideAfterReadyGo ||
                             m_gameStep == GameStep::GuideAfterFirstShot) &&
                            m_guideLoaded && gun != BUBBLE_SUPER && gun != BUBBLE_SIX_COLOUR;
    if (!(m_gameStep == GameStep::Play || inTutorial)) return;
    // One skill a shot, and only with a bubble in the cannon to turn.
    if (!m_cannon.gun() || !m_chosenSkills.empty()) return;
    // Cleared only after inTutorial has used it, so a second tap in the same guide step is refused
    // until setGuideLoaded runs again.
    m_guideLoaded = false;
    playGameEffect("res/music/ogg/Click.ogg");

    SkillLantern& lantern = m_lanterns[colour];
    const SkillLook& look = skillLook(colour);
    // Full means 100 or more: at 99.5 the tap only records a request and the gun bubble stays as
    // it is.
    if (lantern.value >= 100.f) {
        playGameEffect("res/music/ogg/StarBombSet.ogg");
        // Placed at the old gun sprite's position, so it has to come before setReloadBubble
        // replaces that bubble.
        if (m_cannon.gun()->m_sprite)
            addEffectAt(this, createParticleEffect(look.useParticle),
                        m_cannon.gun()->m_sprite->getPosition());
        // The value drops at once while the bar takes a quarter of a second to follow; the logic
        // never waits for the animation.
        lantern.value = 0.f;
        runBarTo(lantern.bar, 0.25f, 0.f);
        // Must precede setReloadBubble(0), which finds its bubble code through
        // getSkillCombinationState, the front of this list.
        m_chosenSkills.push_back(look.bubbleCode);
        setReloadBubble(0);
        playSkillAnimation(lantern.lantern, "idle");
        if (lantern.button) {
            lantern.button->removeChildByTag(kSkillTrailTag);
            lantern.button->removeChildByTag(kSkillOrbTag);
            lantern.button->stopAllActions();
        }
    } else {
        m_skillRequest = colour;
    }
    // Reached by full and unfilled lanterns alike, so either tap can open the tutorial.
    useSillDone(colour);
}

void GameLayer::useSillDone(Skill_Color) {
    gb::NotificationCenter::getInstance()->postNotification("DidSkillUsedNotification");
    if (m_skillGuideShown) return;
    for (const TutorialData& record : m_guide.records()) {
        // Records for other occasions are passed over. If the first skill-tap record is guide 15
        // and the step is Play, nothing opens and the loop still ends; m_skillGuideShown stays
        // false, so a later tap can try again.
        if (record.tutorialAppear != TUTORIAL_APPEAR_SKILL_TAP) continue;
        // Only the level's first skill-tap record counts.
        const bool show = (record.GuideID == 15 && m_gameStep == GameStep::GuideAfterFirstShot) ||
                          record.GuideID == 18;
        if (show) {
            if (Navigator* nav = Navigator::active()) nav->openGuide(record);
            m_skillGuideShown = true;
        }
        return;
    }
}

// The front is enough, since tapSkill refuses a second skill while the list holds one. An empty
// list gives 0.
int GameLayer::getSkillCombinationState() {
    if (m_chosenSkills.empty()) {
        gb::log("skillBubbleList size == 0!!!");
        return 0;
    }
    return m_chosenSkills.front();
}

// shoot() calls this after firing, which lets tapSkill accept a lantern again for the next bubble.
void GameLayer::clearChosenSkills() {
    m_chosenSkills.clear();
}

void GameLayer::setGuideLoaded() {
    m_guideLoaded = true;
}
