// Bursting and dropping what the turn's rules decided (board/TurnResolver):
// the level plays each burst and fall the model hands back, in its order.
#include <memory>

#include "level/BubbleEffects.h"
#include "level/GameLayer.h"
#include "level/bubble.h"

BatchSetting GameLayer::batchSetting(float delay, bool recolour) const {
    BatchSetting setting;
    setting.lead = delay;
    setting.stagger = m_eraseStagger;
    setting.recolour = recolour;
    setting.superPass = m_superPending;
    setting.bonus = m_removedOtherCount != 0;
    setting.turnScore = m_turnScore;
    setting.fallDelay = delay;
    return setting;
}

void GameLayer::startBatch(const std::vector<int>& keys, bool popSound) {
    const size_t count = keys.size();
    if (count >= 3) getSillEnergy();
    getRemoveBubbleNum(m_removedColourCount, m_removedSpecialCount, m_removedCatCount,
                       m_removedOtherCount);
    if (m_superShot && popSound) playGameEffect("res/music/ogg/PopBurst.ogg");
    if (count >= 2 && !isHaveSpeicalBubbleTriger(keys)) {
        if (!m_superShot) playGameEffect("res/music/ogg/PopBurst.ogg");
        addAnimalSkillPower(0);
        playCatAnim("cheer");
        littleCatAction(1);
    }
}

void GameLayer::endBatch(const TurnResult& result, size_t count) {
    m_turnScore = result.turnScore;
    // The board holds still until the last burst.
    if (result.burstsEnd > -m_waitTimer) m_waitTimer = -result.burstsEnd;
    if (count == 1 && !m_superShot) playGameEffect("res/music/ballblast.mp3");
    m_eraseList.clear();
}

void GameLayer::playFalls(const TurnResult& result) {
    m_turnScore = result.turnScore;
    m_boardView.playFalls(result);
}

void GameLayer::doEraseBubble(float delay, bool recolour, bool popSound) {
    playBatch(delay, recolour, popSound, false);
}

void GameLayer::burstAndDrop(float delay, bool recolour, bool popSound) {
    playBatch(delay, recolour, popSound, true);
}

void GameLayer::playBatch(float delay, bool recolour, bool popSound, bool withFalls) {
    // A copy: the burst effects call back into the layer.
    const std::vector<int> keys = m_eraseList;
    startBatch(keys, popSound);
    const BatchSetting setting = batchSetting(delay, recolour);
    const TurnResult result =
        withFalls ? m_turn.resolveBatch(keys, setting) : m_turn.burstBatch(keys, setting);
    m_boardView.playBursts(result);
    endBatch(result, keys.size());
    if (!withFalls) return;
    m_separateList.clear();
    playFalls(result);
}

void GameLayer::followUpBurst(bubble& b, int kind) {
    switch (kind) {
        case FILTER_REDUCE_MOVES:
            showReduceMoves(b.m_position, 0.25f);
            break;
        case FILTER_ADD_MOVES:
            showAddMoves(b.m_position, 0.25f);
            break;
        case FILTER_ADD_ENERGY:
            addEnergy(b.m_position, 0.25f, b.state);
            break;
        case FILTER_DRAIN:
            emptyEnergy(b.m_position, 0.25f);
            break;
        case FILTER_DEATH:
            dead(b.m_position, 0.5f);
            break;
        default:
            break;
    }
}
