// The prop buttons while a prop step shows: only the prop the step hands out
// takes touches, and only once its popup has finished opening.
#include <algorithm>
#include <initializer_list>

#include "GameLayer.h"
#include "PropTable.h"
#include "bubble.h"
#include "engine/ui/Widget.h"

namespace {

// Accepts null, because the buttons do not exist when the HUD layout failed to load.
void setTouchable(gb::Widget* button, bool touchable) {
    if (button) button->setTouchEnabled(touchable);
}

bool isBright(const gb::Widget* button) {
    return button && button->isBright();
}

}  // namespace

// True only while the step recorded by guideAfterReadyGo is one of guideIds, the game step is 2
// and the guide has reported itself loaded. The range test covers both the -1 of no prop step and
// an index past the current list.
bool GameLayer::isPropGuideShowing(std::initializer_list<int> guideIds) const {
    if (m_propGuideIndex < 0 || m_propGuideIndex >= static_cast<int>(m_levelTutorials.size()))
        return false;
    const int id = m_levelTutorials[m_propGuideIndex].GuideID;
    return m_gameStep == 2 && m_guideLoaded &&
           std::find(guideIds.begin(), guideIds.end(), id) != guideIds.end();
}

void GameLayer::updateLineGuideTouch() {
    gb::Widget* button = propButton(PROP_KIND_LINE);
    // The result is written either way, so a call made outside step 27 turns the button off again.
    setTouchable(button, isPropGuideShowing({27}) && isBright(button) && m_lineUnlocked);
}

void GameLayer::updateSuperBubbleGuideTouch() {
    // An empty cannon counts as not plain, so the button stays off until a bubble with a code of 7
    // or less is loaded.
    const bool plainInCannon = m_shootBubble && m_shootBubble->state <= 7;
    setTouchable(propButton(PROP_KIND_SUPER),
                 isPropGuideShowing({29}) && plainInCannon && m_superUnlocked);
}

void GameLayer::updateSixBubbleGuideTouch() {
    const bool plainInCannon = m_shootBubble && m_shootBubble->state <= 7;
    setTouchable(propButton(PROP_KIND_SIX),
                 isPropGuideShowing({25}) && plainInCannon && m_sixUnlocked);
}

// Three steps share this button. A special type of 0 keeps it off even while one of them shows.
void GameLayer::updateSpecailGuideTouch() {
    gb::Widget* button = propButton(PROP_KIND_SPECIAL);
    setTouchable(button,
                 isPropGuideShowing({65, 69, 73}) && isBright(button) && m_specialType != 0);
}
