// The continue offers: the 10-second countdown and what their buttons cost.
#include "screens/finish/FinishViewKit.h"
#include "profile/GlobalData.h"
#include "common/Navigator.h"
#include "profile/PriceTable.h"
#include "screens/finish/GameFinishLayer.h"
#include "engine/base/Log.h"

namespace {
const char* const kClickSound = "res/music/ogg/Click.ogg";

int playedIndex(const LevelCalls& level) {
    // The functions in LevelCalls may be unset; the offer is then made out for level 0.
    return level.playedLevelIndex ? level.playedLevelIndex() : 0;
}
}  // namespace

void GameFinishLayer::counter(float) {
    if (m_closing) return;
    // The view starts at 10 and shows 9 after the first tick; the tenth tick shows 0 and goes on
    // to end the level.
    --m_secondsLeft;
    FinishViewKit::setText(m_counterLabel, std::to_string(m_secondsLeft));
    if (m_secondsLeft > 0) return;
    // The calls are fetched before closing, and closing comes before the report, so m_closing
    // already blocks further ticks and taps when the level takes over.
    LevelCalls game = level();
    playRemoveAnim();
    if (game.endWithoutContinue) game.endWithoutContinue();
}

void GameFinishLayer::closeGoOnCallback(gb::Ref*, int event) {
    if (!acceptTap(event, kClickSound)) return;
    LevelCalls game = level();
    playRemoveAnim();
    if (game.declineContinue) game.declineContinue();
}

void GameFinishLayer::payForContinue(int event, const Item& offer,
                                     const std::function<void()>& deliver) {
    if (!acceptTap(event, kClickSound)) return;
    // Too little gold: the offer stays up and the countdown runs on.
    const PayResult paid = GlobalData::getSingleton().wallet().pay(offer);
    if (!paid) {
        Navigator::sayPurchaseRefused(paid.reason());
        return;
    }
    // Recorded only after the wallet has accepted the payment, so a refused offer leaves the
    // amount as it was.
    m_goldPaid = PriceTable::priceOf(offer).amount;
    deliver();
}

void GameFinishLayer::reviveCallback(gb::Ref*, int event) {
    LevelCalls game = level();
    // The lambda may capture the local calls by reference because payForContinue() runs it before
    // returning and does not keep it.
    payForContinue(event, Item::revival(playedIndex(game)), [&] {
        playRemoveAnim();
        if (game.reviveAfterDeathHit) game.reviveAfterDeathHit();
    });
}

void GameFinishLayer::addBubbleGoOnCallback(gb::Ref*, int event) {
    LevelCalls game = level();
    payForContinue(event, Item::continueMoves(playedIndex(game)), [&] {
        // The popup leaves at once here, without the closing animation that a revival plays, so it
        // is off the scene before the level goes on with more moves.
        removeNow();
        if (game.continueWithMoreMoves) game.continueWithMoreMoves();
    });
}
