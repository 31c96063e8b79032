// The prop buttons while a prop step shows: only the prop the step hands out
// takes touches, and only once its popup has finished opening.
#include "level/GameLayer.h"
#include "profile/PropTable.h"
#include "level/bubble.h"
#include "engine/ui/Widget.h"

namespace {

void setTouchable(gb::Widget* button, bool touchable) {
    if (button) button->setTouchEnabled(touchable);
}

bool isBright(const gb::Widget* button) {
    return button && button->isBright();
}

}  // namespace

bool GameLayer::isPropGuideShowing(int kind) const {
    return m_guide.isPropStepFor(kind) && m_gameStep == GameStep::GuideAfterReadyGo &&
           m_guideLoaded && isPropUnlocked(kind);
}

void GameLayer::updateLineGuideTouch() {
    gb::Widget* button = propButton(PROP_KIND_LINE);
    setTouchable(button, isPropGuideShowing(PROP_KIND_LINE) && isBright(button));
}

void GameLayer::updateSuperBubbleGuideTouch() {
    const bool plainInCannon = m_cannon.gun() && m_cannon.gunCode() <= 7;
    setTouchable(propButton(PROP_KIND_SUPER), isPropGuideShowing(PROP_KIND_SUPER) && plainInCannon);
}

void GameLayer::updateSixBubbleGuideTouch() {
    const bool plainInCannon = m_cannon.gun() && m_cannon.gunCode() <= 7;
    setTouchable(propButton(PROP_KIND_SIX), isPropGuideShowing(PROP_KIND_SIX) && plainInCannon);
}

void GameLayer::updateSpecailGuideTouch() {
    gb::Widget* button = propButton(PROP_KIND_SPECIAL);
    setTouchable(button, isPropGuideShowing(PROP_KIND_SPECIAL) && isBright(button));
}
