/*
 * Runs the row of prop buttons in the HUD: their locks, counts, prices, touch state and in-use
 * marks. m_rules decides what is unlocked, touchable or asking for a tap, while this code looks up
 * the widgets and shows the result. startLevel must come before the refresh calls, since it gives
 * the rules the unlocks they answer from. A prop then goes through putToUse, and releaseButton
 * makes its button usable again. Most helpers accept a null widget, so a layout without some of
 * them still works.
 */
#include "level/PropBar.h"
#include "level/NodeTags.h"

#include <string>
#include <utility>

#include "common/kbUtil.h"
#include "engine/actions/Actions.h"
#include "engine/animation/Armature.h"
#include "engine/base/NotificationCenter.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/sprites/Animation.h"
#include "engine/sprites/Sprite.h"
#include "engine/ui/UIImageView.h"
#include "engine/ui/UITextWidget.h"
#include "engine/ui/Widget.h"
#include "level/BubbleEffects.h"
#include "level/BubbleSprites.h"
#include "profile/GlobalData.h"

namespace {

// A null widget or one that is not a text widget fails the cast and is passed over; an unchanged
// text is not set again.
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

void post(const char* notification) {
    gb::NotificationCenter::getInstance()->postNotification(notification);
}

// The spray that trails under a super bubble waiting in the cannon.
void addSuperSpray(gb::Sprite* gunSprite) {
    if (!gunSprite) return;
    gb::Sprite* spray = createFrameSprite("bubble_0.png");
    // A child of the gun's sprite, 20 units below its lower edge and drawn behind it, so the spray
    // moves and goes away with that sprite.
    spray->setPosition(gunSprite->getContentSize().width * 0.5f, -20.f);
    spray->setScale(2.f);
    gunSprite->addChild(spray, -1);
    spray->runAction(gb::RepeatForever::create(
        gb::Animate::create(kbUtil::animationWithFrame("spray0", 3, 0.1f))));
}

// The burst and the turning ring that mark a button whose prop is in use.
void markInUse(gb::Widget* button, bool tagged) {
    if (!button) return;
    const gb::Size size = button->getContentSize();
    const gb::Vec2 centre{size.width / 2, size.height / 2};
    addEffectAt(button, createParticleEffect("res/effect_bubble/boom/boom.plist"), centre);
    gb::Armature* ring = gb::Armature::create("In_use");
    if (!ring) return;
    ring->getAnimation()->play("In_use");
    ring->setPosition(centre.x, centre.y + 3.f);
    ring->setScale(0.95f);
    // Only a ring with kPropInUseTag can be found and removed by releaseButton.
    button->addChild(ring, 0, tagged ? kPropInUseTag : gb::Node::kInvalidTag);
}

void dim(gb::Widget* button) {
    if (!button) return;
    button->setTouchEnabled(false);
    // Brightness is more than looks: isBright reads it back, and the rules get it when they decide
    // on touch and wobbling.
    button->setBright(false);
}

}  // namespace

PropBar::PropBar(WidgetFinder find, PropBarHooks hooks)
    : m_find(std::move(find)), m_hooks(std::move(hooks)) {}

gb::Widget* PropBar::hudWidget(const char* name) const {
    // Found widgets are kept by name with a RefGuard, so the finder is asked for a name only until
    // it succeeds.
    auto it = m_found.find(name);
    if (it != m_found.end()) return it->second.widget;
    gb::Widget* widget = m_find(name);
    // A widget that is not there is asked for again: the HUD may not be built yet.
    if (widget) m_found[name] = Found{widget, std::make_unique<gb::RefGuard>(widget)};
    return widget;
}

gb::Widget* PropBar::buttonOf(int kind) const {
    return hudWidget(propInfo(kind).button);
}

bool PropBar::isBright(const gb::Widget* button) {
    return button && button->isBright();
}

void PropBar::buildButtons() {
    for (int kind : {PROP_KIND_LINE, PROP_KIND_SUPER, PROP_KIND_SIX}) {
        gb::Widget* button = buttonOf(kind);
        if (!button) continue;
        if (gb::ParticleSystem* stars = gb::ParticleSystem::create("prop_star.plist")) {
            stars->setPosition(button->getContentSize().width / 2,
                               button->getContentSize().height / 2);
            // Only the line prop's stars get a tag of their own, because putToUse removes them by
            // it; the stars of the other two stay on their buttons.
            button->addChild(stars, 0, kind == PROP_KIND_LINE ? kLineStarsTag : -1);
        }
    }
    for (int kind = 0; kind < kPropKinds; ++kind) {
        gb::Widget* button = buttonOf(kind);
        if (!button) continue;
        // The listener captures this bar, so the bar must outlive the buttons' touch events. The
        // buttonTouched hook is called without a check and has to be filled.
        button->addTouchEventListener([this, kind](gb::Ref* sender, int event) {
            m_hooks.buttonTouched(kind, sender, event);
        });
    }
}

void PropBar::startLevel(int specialType) {
    GlobalData& profile = GlobalData::getSingleton();
    // Comes before the loop, which asks these rules whether a kind is unlocked.
    m_rules.startLevel(profile.getUnlockProp(propInfo(PROP_KIND_LINE).unlockKey),
                       profile.getUnlockProp(propInfo(PROP_KIND_SUPER).unlockKey),
                       profile.getUnlockProp(propInfo(PROP_KIND_SIX).unlockKey), specialType);
    for (int kind = 0; kind < kPropKinds; ++kind) {
        gb::Widget* button = buttonOf(kind);
        gb::Widget* icon = hudWidget(propInfo(kind).icon);
        if (!m_rules.isUnlocked(kind)) {
            setShown(icon, false);
            setTouchable(button, false);
            if (button && button->getParent()) {
                // The lock is a sibling of the button, one order above it, so it covers the button
                // without being its child.
                gb::Sprite* lock = createFrameSprite("youxizhongweijiesuodaojue.png");
                lock->setPosition(button->getPosition());
                button->getParent()->addChild(lock, button->getLocalZOrder() + 1);
            }
            continue;
        }
        setTouchable(button, true);
        if (kind == PROP_KIND_SPECIAL) {
            // The special prop's icon depends on the level's type, so it is set anew here.
            if (auto* image = dynamic_cast<gb::UIImageView*>(icon))
                image->loadTexture(specialPropIcon(specialType), true);
        }
    }
}

void PropBar::showPrice(int kind, int price) {
    setLabel(hudWidget(propInfo(kind).costLabel), std::to_string(price));
}

void PropBar::refreshCounts() {
    GlobalData& profile = GlobalData::getSingleton();
    for (int kind = 0; kind < kPropKinds; ++kind) {
        const PropInfo& prop = propInfo(kind);
        gb::Widget* have = hudWidget(prop.havePanel);
        gb::Widget* cost = hudWidget(prop.costPanel);
        // A locked prop shows neither panel, whatever the profile says the player owns.
        if (!m_rules.isUnlocked(kind)) {
            setShown(have, false);
            setShown(cost, false);
            continue;
        }
        const int owned = profile.getPropNumber(prop.countKey);
        // One panel shows at a time: with 0 owned the price, with 3 owned the count "3". Only the
        // special prop's price is written here; the other labels keep what they had or what
        // showPrice gave them.
        setShown(cost, owned < 1);
        setShown(have, owned >= 1);
        if (owned >= 1)
            setLabel(hudWidget(prop.haveLabel), std::to_string(owned));
        else if (kind == PROP_KIND_SPECIAL)
            showPrice(kind, m_rules.priceOf(kind));
    }
}

void PropBar::refreshTouchOf(int kind, const HudMoment& moment) {
    gb::Widget* button = buttonOf(kind);
    // The rules set the touch state from the moment and the button's brightness, so this replaces
    // whatever dim or releaseButton set before.
    setTouchable(button, m_rules.isTouchable(kind, moment, isBright(button)));
}

void PropBar::refreshTouch(const HudMoment& moment) {
    for (int kind = 0; kind < kPropKinds; ++kind) refreshTouchOf(kind, moment);
}

// A tap is asked for by turning the icon; the rules choose the kinds from the game step and the
// button's brightness.
void PropBar::wobbleIcons(GameStep step) {
    for (int kind = 0; kind < kPropKinds; ++kind)
        if (m_rules.asksForTap(kind, step, isBright(buttonOf(kind))))
            kbUtil::scacleAndRotation(hudWidget(propInfo(kind).icon), 0.f);
}

// Takes effect first and marks the button after. The order of the notifications differs by kind:
// line and six are posted before the prop is set in use and the ring is added, super and special
// after both, so observers can rely on a different state. The hooks takeEffect and gunSprite are
// called without a check.
void PropBar::putToUse(int kind) {
    const PropInfo& prop = propInfo(kind);
    gb::Widget* button = buttonOf(kind);
    playGameEffect("res/music/ogg/StarBombSet.ogg");
    m_hooks.takeEffect(kind);
    dim(button);
    switch (kind) {
        case PROP_KIND_LINE:
            if (button) button->removeChildByTag(kLineStarsTag);
            post(prop.notification);
            break;
        case PROP_KIND_SUPER:
            // The gun's sprite is asked for only after takeEffect, so the spray goes on the sprite
            // that is in the cannon by then.
            addSuperSpray(m_hooks.gunSprite());
            break;
        case PROP_KIND_SIX:
            post(prop.notification);
            break;
        default:
            break;
    }
    m_rules.setInUse(kind, true);
    // Super and six get the tagged ring, which releaseButton can take off; the rings of the other
    // kinds stay on the button.
    markInUse(button, kind == PROP_KIND_SUPER || kind == PROP_KIND_SIX);
    if (kind == PROP_KIND_SUPER || kind == PROP_KIND_SPECIAL) post(prop.notification);
}

void PropBar::releaseButton(int kind) {
    // Done before the button is looked up, so the rules are told even when the HUD has no such
    // button.
    m_rules.setInUse(kind, false);
    gb::Widget* button = buttonOf(kind);
    if (!button) return;
    // Touch and brightness come back together, undoing dim; the loop below then removes every
    // tagged ring, however many there are.
    button->setTouchEnabled(true);
    button->setBright(true);
    while (button->getChildByTag(kPropInUseTag)) button->removeChildByTag(kPropInUseTag);
}
