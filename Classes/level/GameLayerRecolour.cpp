// Bubbles that change their code: colour changers beside a burst, the
// random-colour bubbles every turn and the targets of the special prop.
#include "level/GameLayer.h"

void GameLayer::getChangeColorBubble(int key, std::vector<int>& list) {
    for (int changer : m_rules.changersBeside(key)) list.push_back(changer);
}

void GameLayer::doChangeColorBubble(int key, float delay) {
    m_boardView.showRecolourings(m_turn.recolourBeside(key), delay);
}

void GameLayer::changeRandomBubble() {
    m_boardView.showShownColours(m_turn.stepRandomColours());
}

void GameLayer::specialChange(int kind) {
    switch (kind) {
        case 1:
            changeSpecialBubble(FILTER_REDUCE_MOVES);
            break;
        case 2:
            changeSpecialBubble(FILTER_DEATH);
            break;
        case 3:
            changeSpecialBubble(FILTER_DRAIN);
            break;
        default:
            break;
    }
}

void GameLayer::changeSpecialBubble(int filter) {
    m_boardView.showBlanked(m_turn.blankSpecialsOfKind(filter));
}
