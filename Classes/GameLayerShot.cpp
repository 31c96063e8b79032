/*
 * Decides what a contact does to a flying shot: it passes through a board bubble and lists that
 * for erasing, or it stops and joins the landed shots. Both methods ask checkState the same
 * FILTER_PASS_THROUGH question, so a pair takes at most one path.
 */
#include <algorithm>

#include "BubbleEffects.h"
#include "GameLayer.h"
#include "bubble.h"

bool GameLayer::throughBubble(bubble* boardBubble, bubble* shot) {
    if (!boardBubble || !shot) return false;
    if (!checkState(boardBubble->state, shot->state, FILTER_PASS_THROUGH, boardBubble->m_mapKey))
        return false;
    const int key = boardBubble->m_mapKey;
    // With 10 rows of 11 columns the valid keys are 0 to 109.
    if (key < 0 || key >= m_rowNum * m_colNum) return false;
    boardBubble->m_eraseMark = 12;
    m_eraseList.push_back(key);
    if (!m_superShot) playGameEffect("res/music/waterhit.ogg");
    return true;
}

void GameLayer::addMoveEndBubble(bubble* shot, bubble* other) {
    auto it = std::find(m_flyingBubbles.begin(), m_flyingBubbles.end(), shot);
    // A shot no longer in flight is ignored, so a second contact cannot land it twice.
    if (it == m_flyingBubbles.end() || !other) return;
    if (checkState(other->state, shot->state, FILTER_PASS_THROUGH, other->m_mapKey)) return;
    shot->m_phase = 3;
    m_flyingBubbles.erase(it);
    m_landedBubbles.push_back(shot);
    shot->playHitEffect();
    playGameEffect(other->state == BUBBLE_STONE ? "res/music/stonehit.ogg"
                                                : "res/music/ogg/Blockdown.ogg");
}
