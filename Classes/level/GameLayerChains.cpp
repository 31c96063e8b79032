// Locks and their chains as the level names them: the board model opens
// them, the board's view draws them.
#include "level/GameLayer.h"

void GameLayer::initChainBubbles() {
    for (int key : m_board.chainKeys()) {
        if (isLockCode(bubbleAt(key)->m_chainState)) initAChain(key);
    }
}

std::vector<int> GameLayer::getChainPieces(int key, int direction) const {
    return m_board.chainPiecesOf(key, direction);
}

void GameLayer::initAChain(int key) {
    m_boardView.drawLock(key);
}

void GameLayer::unLockChain(int key) {
    m_boardView.showUnlocked(m_board.unlockAt(key));
}
