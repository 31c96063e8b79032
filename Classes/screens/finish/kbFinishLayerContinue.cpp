// The continue offers: the 10-second countdown and what their buttons cost.
#include "screens/finish/FinishViewKit.h"
#include "profile/GlobalData.h"
#include "screens/finish/kbFinishLayer.h"
#include "level/kbGameLayer.h"
#include "engine/base/Log.h"

namespace {
const char* const kClickSound = "res/music/ogg/Click.ogg";
}

void kbFinishLayer::counter(float) {
    // While m_closing is set, a tick neither changes the label nor reaches hitDead().
    if (m_closing) return;
    --m_secondsLeft;
    // The count drops before it is shown, so the tick that shows 0 also ends the offer.
    FinishViewKit::setText(m_counterLabel, std::to_string(m_secondsLeft));
    if (m_secondsLeft > 0) return;
    // Fetched before the popup starts to go, so the call after it needs only this local pointer.
    kbGameLayer* game = level();
    playRemoveAnim();
    if (game) game->hitDead();
}

void kbFinishLayer::closeGoOnCallback(gb::Ref*, int event) {
    if (!acceptTap(event, kClickSound)) return;
    kbGameLayer* game = level();
    playRemoveAnim();
    if (game) game->closeGoOn();
}

bool kbFinishLayer::payForContinue(int event, int price) {
    // The tap is checked first, so other touch events spend no gold.
    if (!acceptTap(event, kClickSound)) return false;
    // Too little gold: the offer stays up and the countdown runs on.
    if (!GlobalData::getSingleton().addGold(-price)) return false;
    // Set only once the gold is taken; a refused payment leaves the old value.
    m_goldPaid = price;
    return true;
}

void kbFinishLayer::reviveCallback(gb::Ref*, int event) {
    if (!payForContinue(event, kRevivePrice)) return;
    kbGameLayer* game = level();
    playRemoveAnim();
    if (game) game->revive();
}

void kbFinishLayer::addBubbleGoOnCallback(gb::Ref*, int event) {
    if (!payForContinue(event, kGoOnPrice)) return;
    kbGameLayer* game = level();
    // The revive path calls playRemoveAnim() here instead.
    removeNow();
    if (game) game->addedBubbleGoOn();
}
