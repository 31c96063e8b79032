// Tests and clean-ups of the lists of keys a burst works on, as the level
// names them; the turn's rules answer.
#include "level/GameLayer.h"

float GameLayer::countEraseDeley(const std::vector<int>& list) const {
    return m_rules.burstLead(list);
}

bool GameLayer::isHaveSpeicalBubbleTriger(const std::vector<int>& list) const {
    return m_rules.holdsTriggeringSpecial(list);
}

bool GameLayer::needChnageColor(const std::vector<int>& list) const {
    return m_rules.recoloursChangers(list);
}

bool GameLayer::removeSpecialKey(std::vector<int>& list, int code) const {
    return m_rules.dropCode(list, code);
}

void GameLayer::removeUnlockChainKey(std::vector<int>& list) const {
    m_rules.dropLinkedPieces(list);
}
