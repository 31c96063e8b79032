/*
 * Puts sprites on the bubbles the board already holds, then animates the results of a turn.
 * Drawing goes through drawCells, which finishes with the locks; bursts and falls read their
 * bubbles from the TurnResult, while the other looks find theirs by key. Hooks are optional and
 * are tested before each call.
 */
#include "level/BoardView.h"

#include "level/BubbleSprites.h"
#include "engine/base/Log.h"
#include "engine/sprites/Sprite.h"

// Taking the pointer by value ends the bubble's life on return, after its body and sprite have
// been removed.
void BoardView::dispose(std::unique_ptr<bubble> b) {
    if (!b) return;
    b->removeB2Body();
    b->removeSprite();
}

void BoardView::drawCells(const std::vector<LevelCell>& decoded) {
    // In key order, each cell with its overlay, decoration and cat.
    for (int key = 0; key < static_cast<int>(decoded.size()); ++key) {
        const LevelCell& cell = decoded[key];
        // The board must already hold a bubble for each drawn key, because the result is used
        // without a null check.
        bubble* b = drawnAt(key);
        if (cell.code > 0) {
            gb::Sprite* sprite = createBubbleSprite(cell.spriteNumber);
            sprite->setVisible(true);
            m_layer->addChild(sprite, -5);
            b->addSprite(sprite);
            if (cell.overlay) {
                gb::Sprite* overlay = createFrameSprite(cell.overlay);
                overlay->setAnchorPoint(gb::Vec2{0.f, 0.f});
                sprite->addChild(overlay);
            }
            if (m_hooks.specialDrawn) m_hooks.specialDrawn(b);
            b->update(0.f);
        }
        // Outside the code test, so a cell with no bubble sprite can still carry a cat.
        if (cell.hasCat && m_hooks.catHangsOn) m_hooks.catHangsOn(b);
    }
    // A second pass, because a chain can reach pieces at higher keys, whose sprites must exist
    // before links go on them.
    for (int key : m_board.chainKeys()) {
        if (isLockCode(drawnAt(key)->m_chainState)) drawLock(key);
    }
}

void BoardView::drawLock(int key) {
    bubble* lock = drawnAt(key);
    if (!lock) return;
    gb::log("m_bubbleStaticMap[%d]->m_chainState = %d", key, lock->m_chainState);
    if (lock->m_sprite) {
        // Lifts the lock from the -5 that drawCells gives bubbles to -3, so it covers its
        // neighbours.
        if (lock->m_sprite->getParent())
            lock->m_sprite->getParent()->reorderChild(lock->m_sprite, -3);
        addLockHead(lock->m_sprite);
    }
    // Integer division drops the last digit: a state of 1053 would give group 5.
    for (int direction : directionsOfLockGroup(lock->m_chainState / 10 - 100)) {
        if (lock->m_sprite) addLockArm(lock->m_sprite, direction);
        const std::vector<int> pieces = m_board.chainPiecesOf(key, direction);
        for (size_t i = 0; i < pieces.size(); ++i) {
            bubble* piece = drawnAt(pieces[i]);
            if (!piece->m_sprite) continue;
            addChainLink(piece->m_sprite, direction);
            // Pieces of these lines overlap their upper neighbours; stack them.
            if (direction == DIRECTION_UP_LEFT || direction == DIRECTION_UP_RIGHT ||
                direction == DIRECTION_LEFT) {
                // The first piece gets -20, the next -19, so each later one lies over the one
                // before. A piece without a sprite still uses up its number.
                if (gb::Node* parent = piece->m_sprite->getParent())
                    parent->reorderChild(piece->m_sprite, static_cast<int>(i) - 20);
            }
        }
    }
}

void BoardView::playBursts(const TurnResult& result) {
    for (const Burst& burst : result.bursts) {
        if (m_hooks.catFreed) m_hooks.catFreed(burst.key, burst.delay);
        bubble* old = asBubble(burst.cell.get());
        // Noted before playBurstAs, so the test below is about the bubble as it stood before its
        // burst.
        const bool drawn = old->m_sprite != nullptr;
        old->playBurstAs(burst.kind, burst.delay, false);
        if (drawn && !burst.unlocked.empty()) {
            // The lock breaks, and with it the chains it held.
            old->playUnlockAction(0.f);
            // Freed pieces start 0.1 after the lock itself, so the break is seen to spread from
            // it.
            for (BubbleCell* freed : burst.unlocked) asBubble(freed)->playUnlockAction(0.1f);
        }
        if (burst.pointsCount && m_hooks.pointsShown)
            m_hooks.pointsShown(burst.points, old->m_position, burst.delay);
        showRecolourings(burst.recoloured, burst.delay);
    }
}

void BoardView::playFalls(const TurnResult& result) {
    bool first = true;
    for (const Fall& fall : result.falls) {
        if (m_hooks.catFreed) m_hooks.catFreed(fall.key, fall.catDelay);
        // All start together; each shows its points when it reaches the floor.
        asBubble(fall.cell.get())->playSeparateAction(result.fallDelay, fall.points, first);
        first = false;
    }
}

void BoardView::showRecolourings(const std::vector<Recolouring>& turned, float delay) {
    for (const Recolouring& r : turned)
        asBubble(r.cell)->showRecolour(r.oldCode, delay, m_layer, nullptr);
}

void BoardView::showShownColours(const std::vector<int>& keys) {
    for (int key : keys) {
        bubble* b = drawnAt(key);
        if (b->m_sprite) b->m_sprite->setSpriteFrame(bubbleFrameName(b->m_currentColour));
    }
}

void BoardView::showBlanked(const std::vector<int>& keys) {
    for (int key : keys) {
        bubble* b = drawnAt(key);
        if (!b->m_sprite) continue;
        // Overlays are children of the sprite and would stay on top of the blank frame if only the
        // frame changed.
        b->m_sprite->removeAllChildren();
        b->m_sprite->setSpriteFrame(bubbleFrameName(BUBBLE_BLANK_SPECIAL));
    }
}

void BoardView::showUnlocked(const std::vector<int>& keys) {
    for (int key : keys) drawnAt(key)->playUnlockAction(0.1f);
}
