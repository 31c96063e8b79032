// The level's entries for the four prop buttons of the HUD; PropBar keeps
// them, PropRules decides when they take touches.
#include <string>

#include "engine/ui/Widget.h"
#include "level/GameLayer.h"
#include "level/PropBar.h"
#include "level/SkillHud.h"
#include "level/bubble.h"
#include "profile/LevelData.h"
#include "profile/PriceTable.h"
#include "profile/PropTable.h"

namespace {

constexpr float kIconPopInterval = 1.6f;

}  // namespace

// The getters down to propBar() dereference m_propBar unchecked, so buildPropButtons has to run
// before them.
gb::Widget* GameLayer::propButton(int kind) const {
    return m_propBar->buttonOf(kind);
}

bool GameLayer::isPropUnlocked(int kind) const {
    return m_propBar->rules().isUnlocked(kind);
}

bool GameLayer::isPropOffered(int kind) const {
    return m_propBar->rules().isOffered(kind);
}

// useProp treats a price of zero or less as "not for sale" and drops the tap, even if the player
// owns the prop.
int GameLayer::propPrice(int kind) const {
    return m_propBar->rules().priceOf(kind);
}

const PropBar& GameLayer::propBar() const {
    return *m_propBar;
}

void GameLayer::buildPropButtons() {
    PropBarHooks hooks;
    using Handler = void (GameLayer::*)(gb::Ref*, int);
    // Indexed by prop kind, so the order must follow the PROP_KIND values: kind 2 runs the third
    // entry, useSixColorCallback. There is no range check on the index.
    static const Handler kHandlers[kPropKinds] = {
        &GameLayer::useLineCallback, &GameLayer::useSuperBubbleCallback,
        &GameLayer::useSixColorCallback, &GameLayer::useSpecialCallback};
    hooks.buttonTouched = [this](int kind, gb::Ref* sender, int event) {
        (this->*kHandlers[kind])(sender, event);
    };
    // applyProp only tells the bar to put the prop to use; the effect itself comes back to the
    // level through this hook.
    hooks.takeEffect = [this](int kind) { takePropEffect(kind); };
    // Looked up at call time because the gun bubble changes with every shot; null while the cannon
    // is empty.
    hooks.gunSprite = [this]() -> gb::Sprite* {
        return m_cannon.gun() ? m_cannon.gun()->m_sprite : nullptr;
    };
    m_propBar = std::make_unique<PropBar>([this](const char* name) { return findWidget(name); },
                                          std::move(hooks));
    for (int kind : {PROP_KIND_LINE, PROP_KIND_SUPER, PROP_KIND_SIX})
        m_propBar->showPrice(kind, PriceTable::propGold(kind, 0));
    schedule([this](float) { popTools(); }, kIconPopInterval, "popTools");
    m_propBar->buildButtons();
}

// Without level data the special type is 0, for which specialChange does nothing.
void GameLayer::showThisLevelProp() {
    m_propBar->startLevel(m_levelData ? m_levelData->specialType : 0);
}

void GameLayer::updatePropNumber() {
    m_propBar->refreshCounts();
}

// One snapshot serves both HUD parts, so they judge the same moment. In a guide step the bar's
// usual rule is skipped and the four guide methods decide instead.
void GameLayer::updatePropTouchable() {
    const HudMoment moment = hudMoment();
    // The animal's button follows the skills' rule in every step.
    m_skillHud->refreshAnimalTouch(moment);
    if (!isGuideStep(moment.step)) {
        m_propBar->refreshTouch(moment);
        return;
    }
    updateLineGuideTouch();
    updateSuperBubbleGuideTouch();
    updateSixBubbleGuideTouch();
    updateSpecailGuideTouch();
}

void GameLayer::popTools() {
    m_propBar->wobbleIcons(gameStep());
}

// shoot() calls this once a super or six-colour bubble has left the cannon.
void GameLayer::restorePropButton(int kind) {
    m_propBar->releaseButton(kind);
}
