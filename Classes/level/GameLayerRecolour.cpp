// Bubbles that change their code: colour changers beside a burst, the
// random-colour bubbles every turn and the targets of the special prop.
#include "level/BubbleSprites.h"
#include "level/GameLayer.h"
#include "level/bubble.h"
#include "engine/sprites/Sprite.h"

void GameLayer::getChangeColorBubble(int key, std::vector<int>& list) {
    for (int changer : m_rules.changersBeside(key)) list.push_back(changer);
}

void GameLayer::doChangeColorBubble(int key, float delay) {
    for (const Recolouring& turned : m_turn.recolourBeside(key))
        asBubble(turned.cell)->showRecolour(turned.oldCode, delay, this, nullptr);
}

void GameLayer::changeRandomBubble() {
    for (int key : m_turn.stepRandomColours()) {
        bubble* b = bubbleAt(key);
        if (b->m_sprite) b->m_sprite->setSpriteFrame(bubbleFrameName(b->m_currentColour));
    }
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
    for (int key : m_turn.blankSpecialsOfKind(filter)) {
        bubble* b = bubbleAt(key);
        if (!b->m_sprite) continue;
        b->m_sprite->removeAllChildren();
        b->m_sprite->setSpriteFrame(bubbleFrameName(BUBBLE_BLANK_SPECIAL));
    }
}
