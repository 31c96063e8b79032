// The level-end popup's continue offers, once paid for (the wallet reports
// the purchase) or declined: back to play with 8 more moves or the same moves,
// or on to the lose view.

#include "level/GameLayer.h"
#include "common/wmGameSound.h"
#include "engine/audio/AudioEngine.h"

void GameLayer::goOnPlaying() {
    m_flow.offerTaken();
    playCatAnim(m_comboCount < 5 ? "idle" : "high");
    changeRandomBubble();
    reloadGun();
    loadNewBubble();
    scheduleUpdate();
    m_updateScheduled = true;
    m_isPaused = false;
    m_isFinished = false;
    setTouchEnabled(true);
    if (wmGameSound::getInst()->isBgSoundOff() == 0)
        gb::AudioEngine::getInstance()->resumeBackgroundMusic();
}

void GameLayer::addedBubbleGoOn() {
    m_movesLeft = LevelFlow::kContinueMoves;
    showLastBubble(LevelFlow::kContinueMoves);
    goOnPlaying();
}

void GameLayer::revive() {
    goOnPlaying();
}

void GameLayer::closeGoOn() {
    const LevelEnd end = m_flow.offerDeclined();
    playCatAnim("lose");
    scheduleFinish(end);
}

void GameLayer::hitDead() {
    closeGoOn();
}
