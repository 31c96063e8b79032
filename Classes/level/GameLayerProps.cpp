// Using a prop: a tap consumes one from the profile, buying it on the spot
// with gold when the player has none, and the prop takes effect.
#include <string>

#include "level/BubbleEffects.h"
#include "level/BubbleSprites.h"
#include "level/GameLayer.h"
#include "profile/GlobalData.h"
#include "profile/PropTable.h"
#include "level/bubble.h"
#include "engine/actions/Actions.h"
#include "engine/animation/Armature.h"
#include "engine/base/NotificationCenter.h"
#include "engine/sprites/Animation.h"
#include "engine/sprites/Sprite.h"
#include "engine/ui/Widget.h"
#include "common/kbUtil.h"

namespace {

constexpr int kReleased = 2;

void post(const char* notification) {
    gb::NotificationCenter::getInstance()->postNotification(notification);
}

// The spray that trails under a super bubble waiting in the cannon.
void addSuperSpray(gb::Sprite* gunSprite) {
    if (!gunSprite) return;
    gb::Sprite* spray = createFrameSprite("bubble_0.png");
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
    button->addChild(ring, 0, tagged ? kPropInUseTag : gb::Node::kInvalidTag);
}

void dim(gb::Widget* button) {
    if (!button) return;
    button->setTouchEnabled(false);
    button->setBright(false);
}

}  // namespace

void GameLayer::useLineCallback(gb::Ref*, int touchEvent) {
    useProp(PROP_KIND_LINE, touchEvent);
}
void GameLayer::useSuperBubbleCallback(gb::Ref*, int touchEvent) {
    useProp(PROP_KIND_SUPER, touchEvent);
}
void GameLayer::useSixColorCallback(gb::Ref*, int touchEvent) {
    useProp(PROP_KIND_SIX, touchEvent);
}
void GameLayer::useSpecialCallback(gb::Ref*, int touchEvent) {
    useProp(PROP_KIND_SPECIAL, touchEvent);
}

void GameLayer::useProp(int kind, int touchEvent) {
    if (touchEvent != kReleased) return;
    // Any prop tap ends the wait for a tutorial popup, as a skill tap does.
    m_guideLoaded = false;
    const PropInfo& prop = propInfo(kind);
    const int price = propPrice(kind);
    // A level without a special type sells no special prop.
    if (price <= 0) return;
    GlobalData& profile = GlobalData::getSingleton();
    if (!profile.addPropNumber(prop.countKey, -1)) {
        playGameEffect("res/music/ogg/Click.ogg");
        // Bought, the prop is used at once, as if it had been owned.
        profile.wallet().pay(Item::prop(kind, m_specialType), [&] {
            profile.addPropNumber(prop.countKey, 1);
            useProp(kind, kReleased);
        });
        return;
    }
    applyProp(kind);
}

void GameLayer::applyProp(int kind) {
    const PropInfo& prop = propInfo(kind);
    gb::Widget* button = propButton(kind);
    playGameEffect("res/music/ogg/StarBombSet.ogg");
    switch (kind) {
        case PROP_KIND_LINE:
            m_aim.setBounce(true);
            dim(button);
            if (button) button->removeChildByTag(kLineStarsTag);
            post(prop.notification);
            break;
        case PROP_KIND_SUPER:
            setReloadBubble(BUBBLE_SUPER);
            dim(button);
            addSuperSpray(m_cannon.gun() ? m_cannon.gun()->m_sprite : nullptr);
            break;
        case PROP_KIND_SIX:
            setReloadBubble(BUBBLE_SIX_COLOUR);
            dim(button);
            post(prop.notification);
            break;
        default:
            specialChange(m_specialType);
            dim(button);
            break;
    }
    m_propInUse[kind] = true;
    markInUse(button, kind == PROP_KIND_SUPER || kind == PROP_KIND_SIX);
    if (kind == PROP_KIND_SUPER || kind == PROP_KIND_SPECIAL) post(prop.notification);
    statisticsPropUse();
}

void GameLayer::statisticsPropUse() {
    const std::string id = GlobalData::getSingleton().getLocalString("STATISTICS_ID_USE_PROP", 0);
    GlobalData::SDKExtrasEvents(id.c_str(), std::to_string(m_levelIndex + 1).c_str());
}
