// The animal bar and the animal's power: the penguin fills the red and green
// lanterns, the lion the yellow and blue ones, the cat gives three moves.
#include <algorithm>
#include <string>

#include "level/BubbleEffects.h"
#include "level/BubbleSprites.h"
#include "level/GameLayer.h"
#include "profile/GlobalData.h"
#include "engine/actions/Actions.h"
#include "engine/animation/Armature.h"
#include "engine/base/NotificationCenter.h"
#include "engine/director/Director.h"
#include "engine/menu/MenuItem.h"
#include "engine/sprites/ProgressTimer.h"
#include "engine/sprites/Sprite.h"
#include "engine/ui/UIImageView.h"
#include "engine/ui/Widget.h"

namespace {

// Charges the animal's bar up to 100, shows when it is full and spends it on the power of the
// selected animal. addAnimalSkillPower raises m_animalValue and runs the bar to it, and
// showAnimalFillParticle adds or removes the glow to match. A finished touch on the button enters
// useAnimalSkillCallback, which empties the bar, darkens the board and sends stars to the targets;
// useAnimalSkill applies the effect after the longest flight. The node and action tags are the
// shared memory between calls: they tell what is already showing or running.
constexpr int kFillToFullTag = 10088;
constexpr int kPowerOverlayTag = 9527;
constexpr int kSlotTag = 2005;
constexpr int kPulseTag = 200;
constexpr int kGlowTag = 300;
constexpr float kPowerPerBurst = 6.7f;
constexpr float kLanternPowerFill = 75.f;
constexpr int kCatPowerMoves = 3;

ANIMAL_KINDS selectedAnimal() {
    return GlobalData::getSingleton().getSelectedAnimal();
}

// Goes through world space because the node and the target space may hang under different parents,
// such as the HUD and the layer. A node without a parent is taken to be in world points already,
// and a null space gives back the world point. The node itself must not be null.
gb::Vec2 positionIn(gb::Node* space, gb::Node* node) {
    gb::Node* parent = node->getParent();
    const gb::Vec2 world =
        parent ? parent->convertToWorldSpace(node->getPosition()) : node->getPosition();
    return space ? space->convertToNodeSpace(world) : world;
}

}  // namespace

void GameLayer::showAnimalSkillPhoto() {
    auto* photo = dynamic_cast<gb::UIImageView*>(findWidget("Image_animal_photo"));
    if (!photo) return;
    photo->loadTexture(
        "animal_photo_" + std::to_string(static_cast<int>(selectedAnimal())) + ".png", true);
}

// An amount of 0 means one ordinary burst. Nothing is gained while the bar is hidden or already
// full.
void GameLayer::addAnimalSkillPower(int amount) {
    const gb::Widget* barBg = findWidget("Image_animal_skill_bar_bg");
    if (!barBg || !barBg->isVisible() || isAnimalBarFull()) return;
    const ANIMAL_KINDS animal = selectedAnimal();
    // The penguin and the lion gain power when at least one of their two lanterns is shown in the
    // level. The cat needs no lantern, so it passes both tests.
    if (animal == ANIMAL_PENGUIN && !isSkillShown(SKILL_RED) && !isSkillShown(SKILL_GREEN)) return;
    if (animal == ANIMAL_LION && !isSkillShown(SKILL_YELLOW) && !isSkillShown(SKILL_BLUE)) return;
    // At 6.7 a burst, fourteen bursts from empty give 93.8 and the fifteenth gives 100.5, which is
    // cut to 100 below.
    float value = m_animalValue + (amount == 0 ? kPowerPerBurst : static_cast<float>(amount));
    if (value >= 100.f) {
        playGameEffect("res/music/ogg/skill_standby.ogg");
        value = 100.f;
    }
    m_animalValue = value;
    // The run that reaches 100 carries its own tag, so showAnimalFillParticle can recognise it
    // while it is still going.
    runBarTo(m_animalBar, 0.25f, value, value >= 100.f ? kFillToFullTag : gb::Node::kInvalidTag);
}

// Adds up frame times and does its work about every 0.4 seconds. Each piece is looked up by tag
// before it is added, so repeated rounds don't stack copies.
void GameLayer::showAnimalFillParticle(float dt) {
    m_animalGlowTimer += dt;
    if (m_animalGlowTimer < 0.4f) return;
    m_animalGlowTimer = 0.f;
    gb::Widget* barBg = findWidget("Image_animal_skill_bar_bg");
    gb::Widget* portrait = findWidget("Image_animal_photo");
    // The last run up to 100 counts as full too, so the glow can start before the bar has finished
    // moving.
    const bool fillingToFull = m_animalBar && m_animalBar->getActionByTag(kFillToFullTag);
    if (!isAnimalBarFull() && !fillingToFull) {
        if (barBg) barBg->removeChildByTag(kSlotTag);
        if (portrait) {
            portrait->stopAllActions();
            // Only the glow: the portrait's own picture is a child too.
            portrait->removeChildByTag(kGlowTag);
        }
        return;
    }
    if (barBg && !barBg->getChildByTag(kSlotTag)) {
        if (gb::Armature* slot = gb::Armature::create("slot")) {
            slot->getAnimation()->play("slot");
            // Over the bar's middle, one bar height above it.
            const gb::Size size = barBg->getContentSize();
            slot->setPosition(size.width / 2, size.height * 1.5f);
            barBg->addChild(slot, 100, kSlotTag);
        }
    }
    if (!portrait) return;
    // The pulse lasts 0.7 seconds a round and repeats until stopAllActions above ends it, so a
    // second one must not be started over it.
    if (!portrait->getActionByTag(kPulseTag)) {
        gb::Action* pulse = gb::RepeatForever::create(gb::Sequence::create(
            gb::ScaleTo::create(0.35f, 1.1f), gb::ScaleTo::create(0.35f, 1.f), nullptr));
        pulse->setTag(kPulseTag);
        portrait->runAction(pulse);
    }
    if (!portrait->getChildByTag(kGlowTag)) {
        static const char* const kGlows[] = {"youxizhongqietubiao.png", "youxizhongshizitubiao.png",
                                             "youxizhongjinengtubiaoqqq.png"};
        // The clamp keeps an animal value outside the table on its nearest entry.
        gb::Sprite* glow = createFrameSprite(kGlows[std::clamp(static_cast<int>(selectedAnimal()),
                                                               0, GlobalData::kAnimalCount - 1)]);
        const gb::Size size = portrait->getContentSize();
        glow->setPosition(size.width / 2, size.height / 2);
        glow->setScale(1.f);
        glow->setVisible(false);
        glow->setOpacity(128);
        // Each round starts again from half opacity: a fade ends at 0.
        glow->runAction(gb::RepeatForever::create(gb::Sequence::create(
            gb::Show::create(),
            gb::Spawn::create(gb::FadeOut::create(0.7f), gb::ScaleTo::create(0.7f, 1.6f), nullptr),
            gb::Hide::create(),
            gb::Spawn::create(gb::ScaleTo::create(0.f, 1.f), gb::FadeTo::create(0.f, 128), nullptr),
            nullptr)));
        portrait->addChild(glow, 10, kGlowTag);
    }
}

void GameLayer::updateAnimalSkillTouchable() {
    gb::Widget* button = findWidget("Button_animal_skill");
    if (!button) return;
    // Stays false in every step other than a guide step or Play. A guide step also waits until the
    // guide is loaded.
    bool touchable = false;
    if (isGuideStep(m_gameStep))
        touchable = isAnimalBarFull() && m_guideLoaded && m_animalSkillUsable;
    else if (m_gameStep == GameStep::Play)
        touchable = isAnimalBarFull() && m_animalSkillUsable;
    button->setTouchEnabled(touchable);
}

void GameLayer::useAnimalSkillCallback(gb::Ref*, int touchEvent) {
    if (touchEvent != static_cast<int>(gb::TouchEventType::Ended) || !isAnimalBarFull()) return;
    gb::NotificationCenter::getInstance()->postNotification("DidAnimalSkillUsedNotification");
    // The overlay's tag doubles as the mark that a power is under way. It stays until RemoveSelf
    // at the end of the sequence, so a further touch stops here.
    if (getChildByTag(kPowerOverlayTag)) return;

    playGameEffect("res/music/ogg/StarBombSet.ogg");
    runAction(gb::Sequence::create(gb::DelayTime::create(0.5f),
                                   gb::CallFunc::create([this] { playAnimalSkillSound(); }),
                                   nullptr));
    // The charge is spent at the touch, before the stars land and the effect is applied.
    m_animalValue = 0.f;
    runBarTo(m_animalBar, 0.25f, 0.f);

    gb::Sprite* dark = createFrameSprite("dark.png");
    dark->setAnchorPoint(gb::Vec2{0.f, 0.f});
    dark->setOpacity(0);
    // Over the board and its bursts, under the HUD the stars fly to.
    addChild(dark, 1100, kPowerOverlayTag);
    dark->runAction(gb::FadeIn::create(0.5f));

    std::vector<gb::Node*> targets;
    switch (selectedAnimal()) {
        case ANIMAL_PENGUIN:
            targets = {m_lanterns[SKILL_RED].button, m_lanterns[SKILL_GREEN].button};
            break;
        case ANIMAL_LION:
            targets = {m_lanterns[SKILL_YELLOW].button, m_lanterns[SKILL_BLUE].button};
            break;
        default:
            targets = {m_swapButton};
            break;
    }
    float flight = 0.f;
    // The stars fly at the same time, so the wait is the longest flight and not their sum. Null or
    // hidden targets return 0; if no star flies, the effect follows without a wait.
    for (gb::Node* target : targets) flight = std::max(flight, moveStarParticleTo(0.5f, target));
    dark->runAction(gb::Sequence::create(
        gb::DelayTime::create(flight), gb::CallFunc::create([this] { useAnimalSkill(); }),
        gb::FadeOut::create(0.5f), gb::RemoveSelf::create(), nullptr));
}

void GameLayer::useAnimalSkill() {
    switch (selectedAnimal()) {
        case ANIMAL_PENGUIN:
            fillRedSkill(kLanternPowerFill, 0.25f);
            fillGreenSkill(kLanternPowerFill, 0.25f);
            break;
        case ANIMAL_LION:
            fillBlueSkill(kLanternPowerFill, 0.25f);
            fillYellowSkill(kLanternPowerFill, 0.25f);
            break;
        default:
            // Raises the count first, so the display gets the new number: 5 moves left become 8.
            m_movesLeft += kCatPowerMoves;
            showLastBubble(m_movesLeft);
            break;
    }
}

void GameLayer::playAnimalSkillSound() {
    static const char* const kSounds[] = {"res/music/ogg/skill_penguin.ogg",
                                          "res/music/ogg/skill_lion.ogg",
                                          "res/music/ogg/skill_kitty.ogg"};
    playGameEffect(
        kSounds[std::clamp(static_cast<int>(selectedAnimal()), 0, GlobalData::kAnimalCount - 1)]);
}

// Returns the seconds until the star is gone, which the caller uses as its wait. With a delay of
// 0.5 that is 0.5 + 1 + 0.2 + 0.2 = 1.9.
float GameLayer::moveStarParticleTo(float delay, gb::Node* target) {
    if (!target || !target->isVisible()) return 0.f;
    gb::Node* hud = m_uiLayer ? m_uiLayer : this;
    const gb::Size win = gb::Director::getInstance()->getWinSize();
    gb::Sprite* star = createFrameSprite("bubble_0.png");
    star->setAnchorPoint(gb::Vec2{0.f, 0.f});
    star->setPosition(win.width * 0.5f, win.height * 0.8f);
    star->setVisible(false);
    hud->addChild(star, 100);
    gb::Node* trail = createParticleEffect("res/effect_skill/jineng02/jineng02.plist");
    if (trail) {
        trail->setAnchorPoint(gb::Vec2{0.f, 0.f});
        star->addChild(trail);
    }
    const float flight = 1.f, fade = 0.2f, linger = 0.2f;
    // The goal is worked out here, before the delay, in the HUD's space where the star lives. A
    // target that moves later is not followed.
    star->runAction(gb::Sequence::create(
        gb::DelayTime::create(delay), gb::Show::create(),
        gb::CallFunc::create([] { playGameEffect("res/music/ogg/skill_fall.ogg"); }),
        gb::MoveTo::create(flight, positionIn(hud, target)), gb::FadeOut::create(fade),
        gb::DelayTime::create(linger), gb::RemoveSelf::create(), nullptr));
    const float arrival = delay + flight + fade;
    // The burst runs on the target itself and comes when the star has faded, at 1.7 seconds for a
    // delay of 0.5.
    target->runAction(gb::Sequence::create(
        gb::DelayTime::create(arrival),
        gb::CallFuncN::create([this](gb::Node* node) { addSkillFullParticle(node); }), nullptr));
    if (trail)
        trail->runAction(
            gb::Sequence::create(gb::DelayTime::create(arrival), gb::Hide::create(), nullptr));
    // The linger lets the burst be seen for 0.2 seconds before the caller goes on.
    return arrival + linger;
}

void GameLayer::addSkillFullParticle(gb::Node* node) {
    if (!node) return;
    // The effects are children of the layer, so the node's place is converted to layer points
    // first.
    const gb::Vec2 at = positionIn(this, node);
    addEffectAt(this, createParticleEffect("res/effect_bubble/boom/boom.plist"), at, 10);
    if (gb::Node* hit = createHitEffect()) {
        hit->setScale(1.3f);
        addEffectAt(this, hit, at, 10);
    }
}
