// Using a prop: a tap consumes one from the profile, buying it on the spot
// with gold when the player has none, and the prop takes effect (its button's
// side is PropBar's).
#include <string>

#include "level/BubbleEffects.h"
#include "level/GameLayer.h"
#include "common/Navigator.h"
#include "level/PropBar.h"
#include "profile/GlobalData.h"
#include "profile/PropTable.h"

namespace {

constexpr int kReleased = 2;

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
        const PayResult paid =
            profile.wallet().pay(Item::prop(kind, m_propBar->rules().specialType()),
                                 [&] { profile.addPropNumber(prop.countKey, 1); });
        if (paid)
            useProp(kind, kReleased);
        else
            Navigator::sayPurchaseRefused(paid.reason());
        return;
    }
    applyProp(kind);
}

void GameLayer::applyProp(int kind) {
    m_propBar->putToUse(kind);
    statisticsPropUse();
}

void GameLayer::takePropEffect(int kind) {
    switch (kind) {
        case PROP_KIND_LINE:
            m_aim.setBounce(true);
            break;
        case PROP_KIND_SUPER:
            setReloadBubble(BUBBLE_SUPER);
            break;
        case PROP_KIND_SIX:
            setReloadBubble(BUBBLE_SIX_COLOUR);
            break;
        default:
            specialChange(m_propBar->rules().specialType());
            break;
    }
}

void GameLayer::statisticsPropUse() {
    const std::string id = GlobalData::getSingleton().getLocalString("STATISTICS_ID_USE_PROP", 0);
    GlobalData::SDKExtrasEvents(id.c_str(), std::to_string(m_levelIndex + 1).c_str());
}
