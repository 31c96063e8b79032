// Starting the level from the pre-level page: the power icon flies from the
// top bar onto the start button, and only when it has landed are the 3 power
// charged and the level entered. Closing the shop during the flight removes
// the icon with its sequence, so nothing is charged.
#include "profile/GlobalData.h"
#include "screens/shop/ShoopLayer.h"
#include "screens/shop/ShopTexts.h"
#include "common/VisibleRect.h"
#include "profile/GameConfig.h"
#include "common/Navigator.h"
#include "common/wmGameSound.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/base/NotificationCenter.h"
#include "engine/director/Director.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/sprites/Sprite.h"
#include "engine/sprites/SpriteFrameCache.h"
#include "engine/ui/UILayer.h"

#include <string>

namespace {
const char* const kPowerIcon = "tilitubiao.png";
const char* const kArrivalParticles = "res/effect_minssion/xin.plist";

// The icon may sit in a sprite sheet or in its own file; without either art
// an empty node keeps the timing of the flight.
gb::Node* powerIcon() {
    if (gb::SpriteFrameCache::getInstance()->getSpriteFrameByName(kPowerIcon))
        return gb::Sprite::createWithSpriteFrameName(kPowerIcon);
    if (gb::Sprite* sprite = gb::Sprite::create(kPowerIcon)) return sprite;
    return gb::Node::create();
}

gb::Vec2 centreInWorld(const gb::Node* node) {
    gb::Size size = node->getContentSize();
    return node->convertToWorldSpace(gb::Vec2(size.width / 2, size.height / 2));
}
}  // namespace

gb::Vec2 ShoopLayer::startButtonCentre() const {
    if (!m_widgets.start) return gb::Vec2();
    return centreInWorld(m_widgets.start) - gb::Director::getInstance()->getVisibleOrigin();
}

int ShoopLayer::startLevel() const {
    return m_widgets.start ? m_widgets.start->getTag() - kLevelTagBase : m_level;
}

void ShoopLayer::starMissionCallback(gb::Ref*, int event) {
    if (!isRelease(event)) return;
    wmGameSound::getInst()->playEffect(ShopTexts::kClickSound);
    auto animal = static_cast<ANIMAL_KINDS>(m_animal);
    if (m_busy) return;
    m_busy = true;
    gb::NotificationCenter::getInstance()->postNotification("DidClickStarButton");

    // The level is played by the selected animal, which a locked page leaves as it was.
    if (m_previewSuit != SUIT_PLAIN &&
        (isPageLocked() ||
         !GlobalData::getAnimalOwn(animal, static_cast<SUIT_KINDS>(m_previewSuit)))) {
        m_previewSuit = SUIT_PLAIN;
        setSuitCuttrenPageInfo(m_animal);
    }
    setTouchable(m_widgets.start, false);
    int level = startLevel();
    Navigator* nav = Navigator::active();
    GameConfig* config = nav ? nav->currentConfig() : nullptr;
    if (config && level <= config->getMaxLevel()) config->setCurrentLevel(level);
    flyPowerToStart();
}

void ShoopLayer::flyPowerToStart() {
    gb::Node* icon = powerIcon();
    icon->setPosition(31, VisibleRect::top().y - 32);
    m_widgetGroup->addChild(icon, 10);
    m_flyingPower = icon;

    gb::Vec2 target = m_widgets.start
                          ? m_widgetGroup->convertToNodeSpace(centreInWorld(m_widgets.start))
                          : icon->getPosition();
    auto arrive = [this, icon] {
        wmGameSound::getInst()->playEffect(ShopTexts::kStartSound);
        if (gb::ParticleSystem* burst = gb::ParticleSystem::create(kArrivalParticles)) {
            burst->setPosition(icon->getPosition());
            m_widgetGroup->addChild(burst, 10);
        }
    };
    auto launch = [this] {
        m_flyingPower = nullptr;
        starGame();
    };
    icon->runAction(gb::Sequence::create(
        gb::EaseIn::create(gb::MoveTo::create(0.5f, target - gb::Vec2(100, 0)), 2.0f),
        gb::JumpBy::create(0.5f, gb::Vec2(60, 0), 80, 1), gb::JumpTo::create(0.5f, target, 60, 1),
        gb::CallFunc::create(arrive),
        gb::Spawn::create(gb::ScaleTo::create(0.5f, 3.0f), gb::FadeOut::create(0.5f), nullptr),
        gb::DelayTime::create(0.2f), gb::CallFunc::create(launch), gb::RemoveSelf::create(),
        nullptr));
}

void ShoopLayer::starGame() {
    const GameConfig* config = GameConfig::getInst();
    if (!config || !config->isLevelPlayable(startLevel())) {
        // Its power is not taken for a level that would not start.
        gb::log("starGame: level %d cannot be played", startLevel() + 1);
        playRemoveAnim();
        return;
    }
    const PayResult paid = GlobalData::getSingleton().wallet().pay(Item::levelStart(startLevel()));
    if (!paid) {
        // The map opens this page only with the power for a start.
        gb::log("starGame: too little power to start level %d", startLevel() + 1);
        Navigator::sayPurchaseRefused(paid.reason());
        playRemoveAnim();
        return;
    }
    setVisible(false);
    if (Navigator* nav = Navigator::active()) nav->openLevel();
}
