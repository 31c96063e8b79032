// The four prop buttons of the HUD: their prices and counts, which of them the
// level offers, when they take touches, and the icons' wobble.
#include <string>

#include "level/BubbleSprites.h"
#include "level/GameLayer.h"
#include "profile/GlobalData.h"
#include "profile/LevelData.h"
#include "profile/PriceTable.h"
#include "profile/PropTable.h"
#include "level/bubble.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/sprites/Sprite.h"
#include "engine/ui/UIImageView.h"
#include "engine/ui/UITextWidget.h"
#include "engine/ui/Widget.h"
#include "common/kbUtil.h"

namespace {

constexpr float kIconPopInterval = 1.6f;

void setLabel(gb::Widget* widget, const std::string& text) {
    auto* label = dynamic_cast<gb::UITextWidget*>(widget);
    if (label && label->getStringValue() != text) label->setText(text);
}

void setShown(gb::Widget* widget, bool shown) {
    if (widget) widget->setVisible(shown);
}

void setTouchable(gb::Widget* button, bool touchable) {
    if (button) button->setTouchEnabled(touchable);
}

bool isBright(const gb::Widget* button) {
    return button && button->isBright();
}

}  // namespace

gb::Widget* GameLayer::propButton(int kind) const {
    return findWidget(propInfo(kind).button);
}

bool GameLayer::isPropUnlocked(int kind) const {
    switch (kind) {
        case PROP_KIND_LINE:
            return m_lineUnlocked;
        case PROP_KIND_SUPER:
            return m_superUnlocked;
        case PROP_KIND_SIX:
            return m_sixUnlocked;
        default:
            return m_specialType != 0;
    }
}

bool GameLayer::isPropOffered(int kind) const {
    return kind >= 0 && kind < kPropKinds && isPropUnlocked(kind);
}

int GameLayer::propPrice(int kind) const {
    return PriceTable::propGold(kind, m_specialType);
}

void GameLayer::buildPropButtons() {
    for (int kind : {PROP_KIND_LINE, PROP_KIND_SUPER, PROP_KIND_SIX})
        setLabel(findWidget(propInfo(kind).costLabel),
                 std::to_string(PriceTable::propGold(kind, 0)));
    schedule([this](float) { popTools(); }, kIconPopInterval, "popTools");
    for (int kind : {PROP_KIND_LINE, PROP_KIND_SUPER, PROP_KIND_SIX}) {
        gb::Widget* button = propButton(kind);
        if (!button) continue;
        if (gb::ParticleSystem* stars = gb::ParticleSystem::create("prop_star.plist")) {
            stars->setPosition(button->getContentSize().width / 2,
                               button->getContentSize().height / 2);
            button->addChild(stars, 0, kind == PROP_KIND_LINE ? kLineStarsTag : -1);
        }
    }
    using Handler = void (GameLayer::*)(gb::Ref*, int);
    const Handler handlers[kPropKinds] = {
        &GameLayer::useLineCallback, &GameLayer::useSuperBubbleCallback,
        &GameLayer::useSixColorCallback, &GameLayer::useSpecialCallback};
    for (int kind = 0; kind < kPropKinds; ++kind) {
        gb::Widget* button = propButton(kind);
        if (!button) continue;
        const Handler handler = handlers[kind];
        button->addTouchEventListener(
            [this, handler](gb::Ref* sender, int event) { (this->*handler)(sender, event); });
    }
}

void GameLayer::showThisLevelProp() {
    GlobalData& profile = GlobalData::getSingleton();
    m_lineUnlocked = profile.getUnlockProp(propInfo(PROP_KIND_LINE).unlockKey);
    m_superUnlocked = profile.getUnlockProp(propInfo(PROP_KIND_SUPER).unlockKey);
    m_sixUnlocked = profile.getUnlockProp(propInfo(PROP_KIND_SIX).unlockKey);
    m_specialType = m_levelData ? m_levelData->specialType : 0;
    for (bool& inUse : m_propInUse) inUse = false;

    for (int kind = 0; kind < kPropKinds; ++kind) {
        gb::Widget* button = propButton(kind);
        gb::Widget* icon = findWidget(propInfo(kind).icon);
        if (!isPropUnlocked(kind)) {
            setShown(icon, false);
            setTouchable(button, false);
            if (button && button->getParent()) {
                gb::Sprite* lock = createFrameSprite("youxizhongweijiesuodaojue.png");
                lock->setPosition(button->getPosition());
                button->getParent()->addChild(lock, button->getLocalZOrder() + 1);
            }
            continue;
        }
        setTouchable(button, true);
        if (kind == PROP_KIND_SPECIAL) {
            if (auto* image = dynamic_cast<gb::UIImageView*>(icon))
                image->loadTexture(specialPropIcon(m_specialType), true);
        }
    }
}

void GameLayer::updatePropNumber() {
    GlobalData& profile = GlobalData::getSingleton();
    for (int kind = 0; kind < kPropKinds; ++kind) {
        const PropInfo& prop = propInfo(kind);
        gb::Widget* have = findWidget(prop.havePanel);
        gb::Widget* cost = findWidget(prop.costPanel);
        if (!isPropUnlocked(kind)) {
            setShown(have, false);
            setShown(cost, false);
            continue;
        }
        const int owned = profile.getPropNumber(prop.countKey);
        setShown(cost, owned < 1);
        setShown(have, owned >= 1);
        if (owned >= 1)
            setLabel(findWidget(prop.haveLabel), std::to_string(owned));
        else if (kind == PROP_KIND_SPECIAL)
            setLabel(findWidget(prop.costLabel), std::to_string(propPrice(kind)));
    }
}

void GameLayer::updatePropTouchable() {
    gb::Widget* line = propButton(PROP_KIND_LINE);
    gb::Widget* super = propButton(PROP_KIND_SUPER);
    gb::Widget* six = propButton(PROP_KIND_SIX);
    gb::Widget* special = propButton(PROP_KIND_SPECIAL);
    // The animal's button follows the skills' rule in every step.
    updateAnimalSkillTouchable();
    if (isGuideStep(m_gameStep)) {
        updateLineGuideTouch();
        updateSuperBubbleGuideTouch();
        updateSixBubbleGuideTouch();
        updateSpecailGuideTouch();
        return;
    }
    if (m_gameStep != GameStep::Play) {
        for (gb::Widget* button : {line, super, six, special}) setTouchable(button, false);
        return;
    }
    // The two bubbles take the cannon's place only from a plain colour bubble.
    const bool plainInCannon = m_cannon.gun() && m_cannon.gunCode() <= 7;
    setTouchable(line, isBright(line) && m_lineUnlocked);
    setTouchable(special, isBright(special) && m_specialType != 0);
    setTouchable(super, plainInCannon && m_superUnlocked);
    setTouchable(six, plainInCannon && m_sixUnlocked);
}

void GameLayer::popTools() {
    if (m_gameStep != GameStep::Play) return;
    for (int kind = 0; kind < kPropKinds; ++kind) {
        // Used for good, the aim line and the special stop asking for a tap.
        const bool spent = kind == PROP_KIND_LINE || kind == PROP_KIND_SPECIAL;
        if (!isPropUnlocked(kind) || (spent && !isBright(propButton(kind)))) continue;
        kbUtil::scacleAndRotation(findWidget(propInfo(kind).icon), 0.f);
    }
}

void GameLayer::restorePropButton(int kind) {
    m_propInUse[kind] = false;
    gb::Widget* button = propButton(kind);
    if (!button) return;
    button->setTouchEnabled(true);
    button->setBright(true);
    while (button->getChildByTag(kPropInUseTag)) button->removeChildByTag(kPropInUseTag);
}
