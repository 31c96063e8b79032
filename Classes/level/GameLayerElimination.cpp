// Bursting a batch of keys, one bubble after another.
#include <memory>

#include "level/BubbleEffects.h"
#include "level/GameLayer.h"
#include "level/bubble.h"

namespace {

// Every burst of a super bubble's pass fixes the turn's points at this.
constexpr int kSuperPassTurnScore = 200;

}  // namespace

void GameLayer::doEraseBubble(float delay, bool recolour, bool popSound) {
    // A copy: the burst effects call back into the layer.
    const std::vector<int> keys = m_eraseList;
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

    float t = delay;
    for (int key : keys) {
        // A key listed twice burst the first time; an empty cell has nothing
        // to burst, score or recolour.
        if (codeAt(key) == 0) continue;
        removeCatByMapKey(key, t);
        bubble* old = bubbleAt(key);
        old->playEraseAnim(t, false);
        const int score = getRemoveBubbleScore(key, m_removedOtherCount != 0);
        if (count >= 2) {
            addScore(score, old->m_position, t, 0);
            m_turnScore += score;
        }
        if (m_superPending) m_turnScore = kSuperPassTurnScore;
        // While the bursting bubble still sits in its cell.
        if (recolour) doChangeColorBubble(key, t);
        // Its sprite lives on until its burst has played.
        const std::unique_ptr<bubble> gone = asBubble(m_board.vacate(key));
        m_board.cell(key)->m_isShot = gone->m_isShot;
        t += m_eraseStagger;
    }
    // The board holds still until the last burst.
    if (t > -m_waitTimer) m_waitTimer = -t;
    if (count == 1 && !m_superShot) playGameEffect("res/music/ballblast.mp3");
    m_eraseList.clear();
}

void GameLayer::followUpBurst(bubble& b) {
    switch (b.m_filterType) {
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
        case FILTER_CHAIN:
            b.playUnlockAction(0.f);
            unLockChain(b.m_mapKey);
            break;
        default:
            break;
    }
}
