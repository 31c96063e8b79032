// The little cats of a level: the CatsView keeps them and shows them; these
// entries tell it what the play does.
#include "level/GameLayer.h"
#include "level/LittleCat.h"

void GameLayer::removeCatByMapKey(int key, float delay) {
    m_cats.freeCatsAt(key, delay);
}

void GameLayer::showSavedCats() {
    m_cats.showCount();
}

void GameLayer::updateLittleCats(float dt) {
    m_cats.followBubbles(dt, [this](int key, gb::Vec2& at) {
        const BubbleCell* cell = m_board.cell(key);
        if (!cell || cell->state <= 0) return false;
        at = cell->m_position;
        return true;
    });
    advanceWinOnceCatsFreed();
    // From the final drop on, the freed cats celebrate the win.
    if (gameStep() == GameStep::DropWait || gameStep() == GameStep::Bonus) m_cats.celebrate();
    updateSaveCats(dt);
}

void GameLayer::updateSaveCats(float) {
    m_cats.cheer(m_comboCount >= 5);
}

void GameLayer::littleCatAction(int kind) {
    if (kind == 1) m_cats.flyAll();
}
