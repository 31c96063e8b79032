// The prop buttons while a prop step shows: only the prop the step hands out
// takes touches, and only once its popup has finished opening (PropRules).
#include "level/GameLayer.h"
#include "level/PropBar.h"
#include "profile/PropTable.h"

bool GameLayer::isPropGuideShowing(int kind) const {
    return m_propBar->rules().isGuideShowingFor(kind, hudMoment());
}

void GameLayer::updateLineGuideTouch() {
    m_propBar->refreshTouchOf(PROP_KIND_LINE, hudMoment());
}

void GameLayer::updateSuperBubbleGuideTouch() {
    m_propBar->refreshTouchOf(PROP_KIND_SUPER, hudMoment());
}

void GameLayer::updateSixBubbleGuideTouch() {
    m_propBar->refreshTouchOf(PROP_KIND_SIX, hudMoment());
}

void GameLayer::updateSpecailGuideTouch() {
    m_propBar->refreshTouchOf(PROP_KIND_SPECIAL, hudMoment());
}
