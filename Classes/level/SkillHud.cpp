/*
 * Draws what SkillMeters decides: energy changes go to the meters first, and bars, lights and
 * decorations follow from their answer. buildLanterns has to run first, since it fills the widget
 * table the other methods read; a widget that was not found stays null there. Decorations are
 * marked by node and action tags instead of flags, so later calls find, keep or remove them by
 * tag. An animal power goes from useAnimalPower through the flying stars to a hook, and
 * landAnimalPower fills the lanterns when the owner calls it. Queued callbacks hold this, so the
 * object must outlive those actions.
 */
#include "level/SkillHud.h"
#include "level/NodeTags.h"

#include <algorithm>
#include <utility>

#include "common/ShakeAction.h"
#include "engine/actions/Actions.h"
#include "engine/animation/Armature.h"
#include "engine/base/NotificationCenter.h"
#include "engine/director/Director.h"
#include "engine/sprites/ProgressTimer.h"
#include "engine/sprites/Sprite.h"
#include "engine/sprites/SpriteFrameCache.h"
#include "engine/ui/UIImageView.h"
#include "engine/ui/Widget.h"
#include "level/BubbleEffects.h"
#include "level/BubbleSprites.h"
#include "profile/LevelData.h"

namespace {

// The bar is drawn over the lantern armature; the ring of a full lantern takes one less, 479, to
// stay under the bar.
constexpr int kBarZOrder = 480;
constexpr float kGlowRefreshSeconds = 0.4f;
constexpr float kBarSeconds = 0.25f;

gb::Sprite* frameSpriteIfLoaded(const char* name) {
    if (!gb::SpriteFrameCache::getInstance()->getSpriteFrameByName(name)) return nullptr;
    return gb::Sprite::createWithSpriteFrameName(name);
}

gb::Vec2 centreOf(const gb::Node* node) {
    const gb::Size size = node->getContentSize();
    return gb::Vec2{size.width / 2, size.height / 2};
}

// Midpoint and rate set the direction of growth. A rate of (0, 1) with midpoint y at 0 makes a
// lantern's bar rise from its bottom; (1, 0) with x at 0 makes the animal bar grow from its left
// edge. Returns null when the frame is not loaded.
gb::ProgressTimer* makeBar(const char* frame, gb::Vec2 midpoint, gb::Vec2 rate) {
    gb::Sprite* sprite = frameSpriteIfLoaded(frame);
    if (!sprite) return nullptr;
    gb::ProgressTimer* bar = gb::ProgressTimer::create(sprite);
    bar->setType(gb::ProgressTimer::Bar);
    bar->setMidpoint(midpoint);
    bar->setBarChangeRate(rate);
    return bar;
}

// A position is in the parent's space, so it goes to world space first and from there into the
// wanted space. A null space gives the world position.
gb::Vec2 positionIn(gb::Node* space, gb::Node* node) {
    gb::Node* parent = node->getParent();
    const gb::Vec2 world =
        parent ? parent->convertToWorldSpace(node->getPosition()) : node->getPosition();
    return space ? space->convertToNodeSpace(world) : world;
}

// Keeps table lookups in range: with a count of 3, a value of 7 becomes 2 and -1 becomes 0. The
// glow and sound tables have three entries each, so a larger kAnimalCount means extending both.
int animalIndex(ANIMAL_KINDS animal) {
    return std::clamp(static_cast<int>(animal), 0, GlobalData::kAnimalCount - 1);
}

}  // namespace

SkillHud::SkillHud(WidgetFinder find, gb::Node* level, gb::Node* hud, SkillHudHooks hooks)
    : m_find(std::move(find)), m_level(level), m_hud(hud), m_hooks(std::move(hooks)) {}

// Stopping all actions also drops the tag of an unfinished fill, so refreshAnimalGlow no longer
// takes the bar for one filling to full. A duration of 0 sets the value without an action, and the
// tag is then unused.
void SkillHud::runBarTo(gb::ProgressTimer* bar, float duration, float percent, int tag) {
    if (!bar) return;
    bar->stopAllActions();
    if (duration <= 0.f) {
        bar->setPercentage(percent);
        return;
    }
    gb::Action* action = gb::ProgressTo::create(duration, percent);
    if (tag != gb::Node::kInvalidTag) action->setTag(tag);
    bar->runAction(action);
}

void SkillHud::buildLanterns() {
    for (int colour = 0; colour < kSkillCount; ++colour) {
        const SkillLook& look = skillLook(colour);
        LanternView& view = m_views[colour];
        view = LanternView{};
        view.button = m_find(look.button);
        view.light = m_find(look.light);
        if (!view.button) continue;
        const auto skill = static_cast<Skill_Color>(colour);
        // The listener captures this, so the buttons must not deliver touches once this object is
        // gone.
        view.button->addTouchEventListener([this, skill](gb::Ref* sender, int event) {
            m_hooks.lanternTouched(skill, sender, event);
        });
        view.bar = makeBar(look.gauge, gb::Vec2{1.f, 0.f}, gb::Vec2{0.f, 1.f});
        if (view.bar) {
            view.bar->setPosition(centreOf(view.button));
            view.button->addChild(view.bar, kBarZOrder);
        }
        view.lantern = gb::Armature::create(look.lantern);
        if (view.lantern) {
            view.lantern->setScale(0.85f);
            view.lantern->setPosition(centreOf(view.button));
            view.button->addChild(view.lantern);
        }
    }
    m_animalBar = nullptr;
    m_animalBarBg = m_find("Image_animal_skill_bar_bg");
    if (m_animalBarBg) {
        m_animalBar =
            makeBar("youxizhongjinengjindutiaojindu.png", gb::Vec2{0.f, 1.f}, gb::Vec2{1.f, 0.f});
        if (m_animalBar) {
            m_animalBar->setPercentage(100.f);
            m_animalBar->setPosition(centreOf(m_animalBarBg));
            m_animalBarBg->addChild(m_animalBar);
        }
    }
    m_portrait = m_find("Image_animal_photo");
    m_animalButton = m_find("Button_animal_skill");
    if (m_animalButton)
        m_animalButton->addTouchEventListener(
            [this](gb::Ref* sender, int event) { m_hooks.animalTouched(sender, event); });
}

// The fills are listed in the order of m_views, and a fill of 0 hides the lantern and takes away
// its touch. A null level counts as all zeros, so no lantern shows. The meters are also told which
// buttons exist, since a fill may be set for a lantern whose button was not found.
void SkillHud::startLevel(const LevelData* level, ANIMAL_KINDS animal) {
    const std::array<float, kSkillCount> fills = {
        level ? level->bombFill : 0.f, level ? level->horzFill : 0.f,
        level ? level->snakeFill : 0.f, level ? level->fireFill : 0.f};
    std::array<bool, kSkillCount> hasButton{};
    for (int colour = 0; colour < kSkillCount; ++colour)
        hasButton[colour] = m_views[colour].button != nullptr;
    m_meters.startLevel(fills, hasButton, animal);
    for (int colour = 0; colour < kSkillCount; ++colour) {
        LanternView& view = m_views[colour];
        runBarTo(view.bar, 0.f, 0.f);
        playSkillAnimation(view.lantern, "idle");
        if (view.button) {
            view.button->setVisible(fills[colour] != 0.f);
            view.button->setTouchEnabled(fills[colour] != 0.f);
        }
    }
    runBarTo(m_animalBar, 0.f, 0.f);
    m_animalGlowTimer = 0.f;
}

// The cast gives null for a missing portrait as well as for one that is not an image view. The
// file name uses the raw enum value, not the clamped index: value 1 loads animal_photo_1.png.
void SkillHud::showAnimalPhoto(ANIMAL_KINDS animal) {
    auto* photo = dynamic_cast<gb::UIImageView*>(m_portrait);
    if (!photo) return;
    photo->loadTexture("animal_photo_" + std::to_string(static_cast<int>(animal)) + ".png", true);
}

bool SkillHud::isLanternShown(Skill_Color colour) const {
    return m_meters.isShown(colour);
}

// A drain clears the decorations before the meters are asked, so they go even when the value does
// not change. The bar then runs to the meters' value instead of being moved by amount, which keeps
// the drawing in step with the rules.
void SkillHud::fillLantern(Skill_Color colour, float amount, float duration) {
    LanternView& view = m_views[colour];
    if (amount < 0.f) {
        playSkillAnimation(view.lantern, "idle");
        if (view.button) {
            if (skillLook(colour).fullParticle) {
                view.button->removeChildByTag(kSkillOrbTag);
                view.button->removeChildByTag(kSkillTrailTag);
            }
            view.button->stopAllActions();
        }
    }
    const LanternChange change = m_meters.fillLantern(colour, amount);
    if (change == LanternChange::None) return;
    if (change == LanternChange::BecameFull) showFull(colour);
    runBarTo(view.bar, duration, m_meters.valueOf(colour));
}

// The shake lasts for the time addSkillFullCycleFeffect returns, 1.25 seconds. Trail and orb are
// tagged so that a drain or a tap can find and remove them.
void SkillHud::showFull(Skill_Color colour) {
    LanternView& view = m_views[colour];
    const SkillLook& look = skillLook(colour);
    playGameEffect("res/music/ogg/TwinkleBeam.ogg");
    const float t = addSkillFullCycleFeffect(look.fullEffectIndex);
    shakeSkill(t, view.button);
    playSkillAnimation(view.lantern, look.fullMovement);
    if (!look.fullParticle) return;
    if (gb::Node* trail = createParticleEffect(look.fullParticle)) {
        trail->setTag(kSkillTrailTag);
        addEffectAt(view.button, trail, centreOf(view.button), -1);
    }
    if (gb::Armature* orb = gb::Armature::create(look.fullOrb)) {
        orb->setTag(kSkillOrbTag);
        orb->getAnimation()->play(look.fullOrb);
        addEffectAt(view.button, orb, centreOf(view.button));
    }
}

// Returns the moment the ring has closed, 0.5 + 0.75 = 1.25 seconds, not the moment it is gone.
// After a wait of 0.5 the ring shrinks from 1.75 to 0.75, then grows to 2.25 while fading, and is
// removed at 1.75; the flicker goes at 1.25. A bad index or a missing button adds nothing and
// gives 0.
float SkillHud::addSkillFullCycleFeffect(int index) {
    if (index < 1 || index > kSkillCount) return 0.f;
    // The effect index counts the lanterns from 1 in Skill_Color order.
    const LanternView& view = m_views[index - 1];
    if (!view.button) return 0.f;
    const int z = kBarZOrder - 1;
    gb::Sprite* ring = gb::Sprite::create("res/skill_diaphragm.png");
    gb::Sprite* flicker = gb::Sprite::create("res/skill_flicker.png");
    for (gb::Sprite* s : {ring, flicker}) {
        s->setPosition(centreOf(view.button));
        s->setVisible(false);
        s->setScale(1.75f);
        view.button->addChild(s, z);
    }
    ring->setOpacity(0);
    ring->runAction(gb::Sequence::create(
        gb::DelayTime::create(0.5f), gb::Show::create(),
        gb::Spawn::create(gb::FadeIn::create(0.75f), gb::ScaleTo::create(0.75f, 0.75f), nullptr),
        gb::Spawn::create(gb::FadeOut::create(0.5f), gb::ScaleTo::create(0.5f, 2.25f), nullptr),
        gb::RemoveSelf::create(), nullptr));
    flicker->runAction(gb::Sequence::create(gb::DelayTime::create(0.5f), gb::Show::create(),
                                            gb::ScaleTo::create(0.75f, 0.5f),
                                            gb::RemoveSelf::create(), nullptr));
    return 0.5f + 0.75f;
}

void SkillHud::shakeSkill(float duration, gb::Node* node) {
    if (node) node->runAction(ShakeAction::create(duration, 10.f, 0.6f));
}

void SkillHud::playSkillAnimation(gb::Armature* node, const std::string& movement) {
    if (!node) return;
    node->getAnimation()->stop();
    node->getAnimation()->play(movement);
}

// Credit is a yes or no per lantern, so a lantern gains one fillPerBurst for the batch, however
// many of its bubbles burst. The zero duration makes the bar jump.
void SkillHud::creditBatch(const std::vector<BurstBubble>& batch) {
    const std::array<bool, kSkillCount> credited = SkillMeters::creditedBy(batch);
    for (int colour = 0; colour < kSkillCount; ++colour) {
        const auto skill = static_cast<Skill_Color>(colour);
        if (credited[colour]) fillLantern(skill, m_meters.fillPerBurst(skill), 0.f);
    }
}

void SkillHud::fillFromEnergyBubble(int colour) {
    const int skill = SkillMeters::lanternOfColour(colour);
    if (skill >= 0) fillLantern(static_cast<Skill_Color>(skill), SkillMeters::kFull, kBarSeconds);
}

void SkillHud::drainLanterns() {
    for (int skill = 0; skill < kSkillCount; ++skill)
        fillLantern(static_cast<Skill_Color>(skill), -SkillMeters::kFull, kBarSeconds);
}

// A tap the meters refuse returns false without a sound. On a lantern that is not full the tap
// still clicks, reaches the meters and returns true, but the drawing stays as it is.
bool SkillHud::tapLantern(Skill_Color colour, const HudMoment& moment,
                          const gb::Sprite* gunSprite) {
    if (!m_meters.mayTapLantern(moment)) return false;
    playGameEffect("res/music/ogg/Click.ogg");
    if (!m_meters.isLanternFull(colour)) {
        m_meters.tapLantern(colour);
        return true;
    }
    LanternView& view = m_views[colour];
    playGameEffect("res/music/ogg/StarBombSet.ogg");
    if (gunSprite)
        addEffectAt(m_level, createParticleEffect(skillLook(colour).useParticle),
                    gunSprite->getPosition());
    // The meters take the tap before loadChosenSkill is called, because the hook loads the bubble
    // they hold as chosen.
    m_meters.tapLantern(colour);
    runBarTo(view.bar, kBarSeconds, 0.f);
    m_hooks.loadChosenSkill();
    playSkillAnimation(view.lantern, "idle");
    if (view.button) {
        view.button->removeChildByTag(kSkillTrailTag);
        view.button->removeChildByTag(kSkillOrbTag);
        view.button->stopAllActions();
    }
    return true;
}

void SkillHud::refreshLights() {
    for (int colour = 0; colour < kSkillCount; ++colour) {
        const LanternView& view = m_views[colour];
        const auto skill = static_cast<Skill_Color>(colour);
        if (view.light)
            view.light->setVisible(m_meters.isLanternFull(skill) && isLanternShown(skill));
    }
}

// A missing bar is passed on as not shown, and when the meters refuse the power, neither sound nor
// bar follows. Only a run that ends at full gets the tag refreshAnimalGlow looks for.
void SkillHud::addAnimalPower(int amount, ANIMAL_KINDS animal) {
    const bool barShown = m_animalBarBg && m_animalBarBg->isVisible();
    if (!m_meters.addAnimalPower(amount, barShown, animal)) return;
    const bool full = m_meters.isAnimalFull();
    if (full) playGameEffect("res/music/ogg/skill_standby.ogg");
    runBarTo(m_animalBar, kBarSeconds, m_meters.animalValue(),
             full ? kFillToFullTag : gb::Node::kInvalidTag);
}

// Time is gathered up to 0.4 seconds, so at 0.05 a frame the check runs about every eighth frame.
// Each check looks for the tags first, so slot, pulse and glow are added once and not stacked.
void SkillHud::refreshAnimalGlow(float dt, ANIMAL_KINDS animal) {
    m_animalGlowTimer += dt;
    if (m_animalGlowTimer < kGlowRefreshSeconds) return;
    m_animalGlowTimer = 0.f;
    const bool fillingToFull = m_animalBar && m_animalBar->getActionByTag(kFillToFullTag);
    if (!m_meters.isAnimalFull() && !fillingToFull) {
        if (m_animalBarBg) m_animalBarBg->removeChildByTag(kAnimalSlotTag);
        if (m_portrait) {
            m_portrait->stopAllActions();
            // Only the glow: the portrait's own picture is a child too.
            m_portrait->removeChildByTag(kPortraitGlowTag);
        }
        return;
    }
    if (m_animalBarBg && !m_animalBarBg->getChildByTag(kAnimalSlotTag)) {
        if (gb::Armature* slot = gb::Armature::create("slot")) {
            slot->getAnimation()->play("slot");
            // Over the bar's middle, one bar height above it.
            const gb::Size size = m_animalBarBg->getContentSize();
            // For a bar of 200 by 20 this is (100, 30): the middle at 10 plus one height of 20.
            slot->setPosition(size.width / 2, size.height * 1.5f);
            m_animalBarBg->addChild(slot, 100, kAnimalSlotTag);
        }
    }
    if (!m_portrait) return;
    if (!m_portrait->getActionByTag(kPortraitPulseTag)) {
        gb::Action* pulse = gb::RepeatForever::create(gb::Sequence::create(
            gb::ScaleTo::create(0.35f, 1.1f), gb::ScaleTo::create(0.35f, 1.f), nullptr));
        pulse->setTag(kPortraitPulseTag);
        m_portrait->runAction(pulse);
    }
    if (!m_portrait->getChildByTag(kPortraitGlowTag)) {
        static const char* const kGlows[] = {"youxizhongqietubiao.png", "youxizhongshizitubiao.png",
                                             "youxizhongjinengtubiaoqqq.png"};
        gb::Sprite* glow = createFrameSprite(kGlows[animalIndex(animal)]);
        const gb::Size size = m_portrait->getContentSize();
        glow->setPosition(size.width / 2, size.height / 2);
        glow->setScale(1.f);
        glow->setVisible(false);
        // The same opacity each later round starts from. A round hides the glow before setting its
        // scale from 1.6 back to 1, so the jump is not seen.
        glow->setOpacity(128);
        // Each round starts again from half opacity: a fade ends at 0.
        glow->runAction(gb::RepeatForever::create(gb::Sequence::create(
            gb::Show::create(),
            gb::Spawn::create(gb::FadeOut::create(0.7f), gb::ScaleTo::create(0.7f, 1.6f), nullptr),
            gb::Hide::create(),
            gb::Spawn::create(gb::ScaleTo::create(0.f, 1.f), gb::FadeTo::create(0.f, 128), nullptr),
            nullptr)));
        m_portrait->addChild(glow, 10, kPortraitGlowTag);
    }
}

void SkillHud::refreshAnimalTouch(const HudMoment& moment) {
    if (m_animalButton) m_animalButton->setTouchEnabled(m_meters.isAnimalTouchable(moment));
}

// The overlay is the lock: while a child with kPowerOverlayTag exists, another use ends after the
// notification. The meter is emptied at the tap, not at the landing. m_level must not be null.
void SkillHud::useAnimalPower(ANIMAL_KINDS animal, gb::Node* movesTarget) {
    if (!m_meters.isAnimalFull()) return;
    gb::NotificationCenter::getInstance()->postNotification("DidAnimalSkillUsedNotification");
    if (m_level->getChildByTag(kPowerOverlayTag)) return;

    playGameEffect("res/music/ogg/StarBombSet.ogg");
    // The half second matches the delay given to the stars below, so the animal's sound comes as
    // they appear.
    m_level->runAction(gb::Sequence::create(
        gb::DelayTime::create(0.5f),
        gb::CallFunc::create([animal] { playAnimalSkillSound(animal); }), nullptr));
    m_meters.emptyAnimal();
    runBarTo(m_animalBar, kBarSeconds, 0.f);

    gb::Sprite* dark = createFrameSprite("dark.png");
    dark->setAnchorPoint(gb::Vec2{0.f, 0.f});
    dark->setOpacity(0);
    // Over the board and its bursts, under the HUD the stars fly to.
    m_level->addChild(dark, 1100, kPowerOverlayTag);
    dark->runAction(gb::FadeIn::create(0.5f));

    std::vector<gb::Node*> targets;
    switch (animal) {
        case ANIMAL_PENGUIN:
            targets = {m_views[SKILL_RED].button, m_views[SKILL_GREEN].button};
            break;
        case ANIMAL_LION:
            targets = {m_views[SKILL_YELLOW].button, m_views[SKILL_BLUE].button};
            break;
        default:
            targets = {movesTarget};
            break;
    }
    // The longest flight decides when the power lands, 1.9 seconds with a visible target. If all
    // targets are missing or hidden this stays 0, and the hook is still called.
    float flight = 0.f;
    for (gb::Node* target : targets) flight = std::max(flight, moveStarParticleTo(0.5f, target));
    // The overlay is removed 0.5 seconds after the hook, which also ends the lock.
    dark->runAction(
        gb::Sequence::create(gb::DelayTime::create(flight),
                             gb::CallFunc::create([this] { m_hooks.animalPowerLanded(); }),
                             gb::FadeOut::create(0.5f), gb::RemoveSelf::create(), nullptr));
}

// Goes through fillLantern, so a lantern that becomes full here gets its usual sound and
// decorations. The moves are only returned; the caller has to add them.
int SkillHud::landAnimalPower(ANIMAL_KINDS animal) {
    const AnimalPower power = SkillMeters::powerOf(animal);
    for (Skill_Color colour : power.lanterns)
        fillLantern(colour, SkillMeters::kPowerLanternFill, kBarSeconds);
    return power.moves;
}

void SkillHud::playAnimalSkillSound(ANIMAL_KINDS animal) {
    static const char* const kSounds[] = {"res/music/ogg/skill_penguin.ogg",
                                          "res/music/ogg/skill_lion.ogg",
                                          "res/music/ogg/skill_kitty.ogg"};
    playGameEffect(kSounds[animalIndex(animal)]);
}

// Returns the time until the star is removed. With a delay of 0.5 the flight ends at 1.5, the hit
// comes at 1.7 after the fade, and the star goes at 1.9. A null or invisible target gets no star
// and gives 0.
float SkillHud::moveStarParticleTo(float delay, gb::Node* target) {
    if (!target || !target->isVisible()) return 0.f;
    gb::Node* hud = m_hud ? m_hud : m_level;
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
    // The goal is worked out now, so a target that moves during the flight is not followed.
    star->runAction(gb::Sequence::create(
        gb::DelayTime::create(delay), gb::Show::create(),
        gb::CallFunc::create([] { playGameEffect("res/music/ogg/skill_fall.ogg"); }),
        gb::MoveTo::create(flight, positionIn(hud, target)), gb::FadeOut::create(fade),
        gb::DelayTime::create(linger), gb::RemoveSelf::create(), nullptr));
    const float arrival = delay + flight + fade;
    // The hit is an action of the target itself, so stopping the target's actions before the
    // arrival cancels it.
    target->runAction(gb::Sequence::create(
        gb::DelayTime::create(arrival),
        gb::CallFuncN::create([this](gb::Node* node) { addSkillFullParticle(node); }), nullptr));
    if (trail)
        trail->runAction(
            gb::Sequence::create(gb::DelayTime::create(arrival), gb::Hide::create(), nullptr));
    return arrival + linger;
}

// The effects are added to m_level, while the node may sit under another parent, so its position
// is converted first.
void SkillHud::addSkillFullParticle(gb::Node* node) {
    if (!node) return;
    const gb::Vec2 at = positionIn(m_level, node);
    addEffectAt(m_level, createParticleEffect("res/effect_bubble/boom/boom.plist"), at, 10);
    if (gb::Node* hit = createHitEffect()) {
        hit->setScale(1.3f);
        addEffectAt(m_level, hit, at, 10);
    }
}
