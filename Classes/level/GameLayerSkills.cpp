// The four lanterns: their energy bars, what fills and drains them, and how a
// full lantern looks.
#include <algorithm>

#include "level/BubbleEffects.h"
#include "level/GameLayer.h"
#include "profile/GlobalData.h"
#include "profile/LevelData.h"
#include "common/ShakeAction.h"
#include "level/bubble.h"
#include "engine/actions/Actions.h"
#include "engine/animation/Armature.h"
#include "engine/base/Log.h"
#include "engine/sprites/ProgressTimer.h"
#include "engine/sprites/Sprite.h"
#include "engine/sprites/SpriteFrameCache.h"
#include "engine/ui/Widget.h"

namespace {

constexpr int kBarZOrder = 480;

gb::Sprite* frameSpriteIfLoaded(const char* name) {
    if (!gb::SpriteFrameCache::getInstance()->getSpriteFrameByName(name)) return nullptr;
    return gb::Sprite::createWithSpriteFrameName(name);
}

gb::Vec2 centreOf(const gb::Node* node) {
    const gb::Size size = node->getContentSize();
    return gb::Vec2{size.width / 2, size.height / 2};
}

gb::ProgressTimer* makeBar(const char* frame, gb::Vec2 midpoint, gb::Vec2 rate) {
    gb::Sprite* sprite = frameSpriteIfLoaded(frame);
    if (!sprite) return nullptr;
    gb::ProgressTimer* bar = gb::ProgressTimer::create(sprite);
    bar->setType(gb::ProgressTimer::Bar);
    bar->setMidpoint(midpoint);
    bar->setBarChangeRate(rate);
    return bar;
}

}  // namespace

void GameLayer::runBarTo(gb::ProgressTimer* bar, float duration, float percent, int tag) {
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

void GameLayer::buildSkillHud() {
    using Callback = void (GameLayer::*)(gb::Ref*, int);
    static const Callback kTaps[kSkillCount] = {
        &GameLayer::redTapCallback, &GameLayer::blueTapCallback, &GameLayer::greenTapCallback,
        &GameLayer::yellowTapCallback};
    for (int colour = 0; colour < kSkillCount; ++colour) {
        const SkillLook& look = skillLook(colour);
        SkillLantern& lantern = m_lanterns[colour];
        lantern = SkillLantern{};
        lantern.button = findWidget(look.button);
        lantern.light = findWidget(look.light);
        if (!lantern.button) continue;
        const Callback tap = kTaps[colour];
        lantern.button->addTouchEventListener(
            [this, tap](gb::Ref* sender, int event) { (this->*tap)(sender, event); });
        lantern.bar = makeBar(look.gauge, gb::Vec2{1.f, 0.f}, gb::Vec2{0.f, 1.f});
        if (lantern.bar) {
            lantern.bar->setPosition(centreOf(lantern.button));
            lantern.button->addChild(lantern.bar, kBarZOrder);
        }
        lantern.lantern = gb::Armature::create(look.lantern);
        if (lantern.lantern) {
            lantern.lantern->setScale(0.85f);
            lantern.lantern->setPosition(centreOf(lantern.button));
            lantern.button->addChild(lantern.lantern);
        }
    }
    m_animalBar = nullptr;
    if (gb::Widget* barBg = findWidget("Image_animal_skill_bar_bg")) {
        m_animalBar =
            makeBar("youxizhongjinengjindutiaojindu.png", gb::Vec2{0.f, 1.f}, gb::Vec2{1.f, 0.f});
        if (m_animalBar) {
            m_animalBar->setPercentage(100.f);
            m_animalBar->setPosition(centreOf(barBg));
            barBg->addChild(m_animalBar);
        }
    }
    if (gb::Widget* button = findWidget("Button_animal_skill"))
        button->addTouchEventListener(
            [this](gb::Ref* sender, int event) { useAnimalSkillCallback(sender, event); });
}

void GameLayer::resetSkills() {
    const float fills[kSkillCount] = {
        m_levelData ? m_levelData->bombFill : 0.f, m_levelData ? m_levelData->horzFill : 0.f,
        m_levelData ? m_levelData->snakeFill : 0.f, m_levelData ? m_levelData->fireFill : 0.f};
    for (int colour = 0; colour < kSkillCount; ++colour) {
        SkillLantern& lantern = m_lanterns[colour];
        lantern.value = 0.f;
        runBarTo(lantern.bar, 0.f, 0.f);
        playSkillAnimation(lantern.lantern, "idle");
        lantern.fillPerBurst = fills[colour] * 100.f;
        if (lantern.button) {
            lantern.button->setVisible(fills[colour] != 0.f);
            lantern.button->setTouchEnabled(fills[colour] != 0.f);
        }
    }
    m_animalValue = 0.f;
    runBarTo(m_animalBar, 0.f, 0.f);
    switch (GlobalData::getSingleton().getSelectedAnimal()) {
        case ANIMAL_PENGUIN:
            m_animalSkillUsable = isSkillShown(SKILL_RED) || isSkillShown(SKILL_GREEN);
            break;
        case ANIMAL_LION:
            m_animalSkillUsable = isSkillShown(SKILL_YELLOW) || isSkillShown(SKILL_BLUE);
            break;
        default:
            m_animalSkillUsable = true;
            break;
    }
    m_skillRequest = -1;
    m_skillGuideShown = false;
    m_guideLoaded = false;
    m_animalGlowTimer = 0.f;
}

bool GameLayer::isSkillShown(Skill_Color colour) const {
    const gb::Widget* button = m_lanterns[colour].button;
    return button && button->isVisible();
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
    SkillLantern& lantern = m_lanterns[colour];
    const SkillLook& look = skillLook(colour);
    if (amount < 0.f) {
        playSkillAnimation(lantern.lantern, "idle");
        if (lantern.button) {
            if (look.fullParticle) {
                lantern.button->removeChildByTag(kSkillOrbTag);
                lantern.button->removeChildByTag(kSkillTrailTag);
            }
            lantern.button->stopAllActions();
        }
        lantern.value = std::max(0.f, lantern.value + amount);
        runBarTo(lantern.bar, duration, lantern.value);
        return;
    }
    if (!isSkillShown(colour) || lantern.value >= 100.f) return;
    float value = lantern.value + amount;
    if (value >= 100.f) {
        playGameEffect("res/music/ogg/TwinkleBeam.ogg");
        const float t = addSkillFullCycleFeffect(look.fullEffectIndex);
        shakeSkill(t, lantern.button);
        playSkillAnimation(lantern.lantern, look.fullMovement);
        if (look.fullParticle) {
            if (gb::Node* trail = createParticleEffect(look.fullParticle)) {
                trail->setTag(kSkillTrailTag);
                addEffectAt(lantern.button, trail, centreOf(lantern.button), -1);
            }
            if (gb::Armature* orb = gb::Armature::create(look.fullOrb)) {
                orb->setTag(kSkillOrbTag);
                orb->getAnimation()->play(look.fullOrb);
                addEffectAt(lantern.button, orb, centreOf(lantern.button));
            }
        }
        value = 100.f;
    }
    lantern.value = value;
    runBarTo(lantern.bar, duration, value);
}

float GameLayer::addSkillFullCycleFeffect(int index) {
    if (index < 1 || index > kSkillCount) return 0.f;
    // The effect index counts the lanterns from 1 in Skill_Color order.
    const SkillLantern& lantern = m_lanterns[index - 1];
    if (!lantern.button) return 0.f;
    const int z = kBarZOrder - 1;
    gb::Sprite* ring = gb::Sprite::create("res/skill_diaphragm.png");
    gb::Sprite* flicker = gb::Sprite::create("res/skill_flicker.png");
    for (gb::Sprite* s : {ring, flicker}) {
        s->setPosition(centreOf(lantern.button));
        s->setVisible(false);
        s->setScale(1.75f);
        lantern.button->addChild(s, z);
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

void GameLayer::shakeSkill(float duration, gb::Node* node) {
    if (node) node->runAction(ShakeAction::create(duration, 10.f, 0.6f));
}

void GameLayer::playSkillAnimation(gb::Armature* node, const std::string& movement) {
    if (!node) return;
    node->getAnimation()->stop();
    node->getAnimation()->play(movement);
}

void GameLayer::getSillEnergy() {
    int counts[kSkillCount] = {};
    for (int key : m_eraseList) {
        const BubbleCell* b = m_board.cell(key);
        if (!b) continue;
        // A batch set off by a special credits no skill.
        if (b->state > 8 && b->state != BUBBLE_SIX_COLOUR && b->state != BUBBLE_RANDOM_COLOUR)
            return;
        for (int colour = 0; colour < kSkillCount; ++colour) {
            const int credited = skillLook(colour).creditedColour;
            const bool showsRed = colour == SKILL_RED && b->state == BUBBLE_RANDOM_COLOUR &&
                                  b->m_currentColour == credited;
            if (b->state == credited || showsRed) ++counts[colour];
        }
    }
    for (int colour = 0; colour < kSkillCount; ++colour)
        if (counts[colour] > 0)
            fillSkill(static_cast<Skill_Color>(colour), m_lanterns[colour].fillPerBurst, 0.f);
}

void GameLayer::addEnergy(gb::Vec2, float, int colour) {
    for (int skill = 0; skill < kSkillCount; ++skill)
        if (skillLook(skill).creditedColour == colour)
            fillSkill(static_cast<Skill_Color>(skill), 100.f, 0.25f);
}

void GameLayer::emptyEnergy(gb::Vec2, float) {
    for (int skill = 0; skill < kSkillCount; ++skill)
        fillSkill(static_cast<Skill_Color>(skill), -100.f, 0.25f);
}

// The bars move by their own progress actions; nothing is left for the frame.
void GameLayer::updateEnergyBar(float) {}

void GameLayer::updateSkillButtonLight() {
    for (int colour = 0; colour < kSkillCount; ++colour) {
        const SkillLantern& lantern = m_lanterns[colour];
        if (lantern.light)
            lantern.light->setVisible(lantern.value >= 100.f &&
                                      isSkillShown(static_cast<Skill_Color>(colour)));
    }
}
