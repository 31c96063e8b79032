#include "kbGameLayer.h"

#include "engine/base/Log.h"

bool kbGameLayer::init() {
    if (!gb::Layer::init()) return false;
    m_isPaused = false;
    m_isFinished = false;
    setTouchEnabled(true);
    setKeypadEnabled(true);
    return true;
}

void kbGameLayer::startGame() {
    if (m_isFinished) {
        gb::log("start game removeFinishLayer---------------");
        // The finish popup is removed by the application controller.
    }
    if (m_isPaused) {
        gb::log("start game removeFinishLayer---------------");
        // The pause popup is removed by the application controller.
    }
    m_isFinished = false;
    m_isPaused = false;
}

void kbGameLayer::keyBackClicked() {
    if (m_isFinished) return;
    if (m_isPaused) {
        resume();
        return;
    }
    pause(nullptr, 2);
}
