#pragma once
// What the level-end and pause popups tell the level that opened them. The
// level fills it (kbGameLayer::popupCalls()); an empty call means there is no
// level to tell.
#include <functional>

struct LevelCalls {
    // The out-of-moves offer was declined: the level is lost.
    std::function<void()> declineContinue;
    // A continue offer ran out or was closed after a death bubble: the level is lost.
    std::function<void()> endWithoutContinue;
    // Paid after a death bubble hit: the level goes on.
    std::function<void()> reviveAfterDeathHit;
    // Paid for more moves: the level goes on.
    std::function<void()> continueWithMoreMoves;
    std::function<void()> resumeAfterPause;
    // The player leaves the level for the map or a restart: a win already
    // decided is stored.
    std::function<void()> beforeLeaving;
    // 0-based index of the level played.
    std::function<int()> playedLevelIndex;
};
