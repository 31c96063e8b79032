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
    const BubbleCell* bursting = m_board.cell(key);
    if (!bursting) return;
    if (isLockCode(bursting->m_chainState) || bursting->m_noColourSpread) return;
    const int colour =
        bursting->state == BUBBLE_RANDOM_COLOUR ? bursting->m_currentColour : bursting->state;
    std::vector<int> changers;
    getChangeColorBubble(key, changers);
    for (int changer : changers) bubbleAt(changer)->changeBubble(colour, delay, this, nullptr);
}

void GameLayer::changeRandomBubble() {
    for (const auto& cell : m_board.cells()) {
        bubble* b = asBubble(cell.get());
        // Without its cycle (set at level start) it has no colour to show.
        if (b->state != BUBBLE_RANDOM_COLOUR || b->m_colourCycle.empty()) continue;
        b->changeRandomColor();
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
    for (const auto& cell : m_board.cells()) {
        bubble* b = asBubble(cell.get());
        if (b->m_filterType != filter) continue;
        b->state = BUBBLE_BLANK_SPECIAL;
        // The marker goes with its overlay, so the kind stays blank.
        b->m_reduceMovesState = 0;
        b->m_addMovesState = 0;
        b->m_addEnergyState = 0;
        b->setFilterTypeByState();
        if (b->m_sprite) {
            b->m_sprite->removeAllChildren();
            b->m_sprite->setSpriteFrame(bubbleFrameName(BUBBLE_BLANK_SPECIAL));
        }
    }
}
