#pragma once
// One game in this process: the game starts as the executable starts it
// with --level and --seed, the bot plays it through the one way in for
// touches and keys and the fixed frame, and the result is read back.
#include <string>
#include <vector>

#include "GameResult.h"
#include "LevelProbe.h"
#include "Player.h"

struct GameOrder {
    int level = 1;
    long seed = 1;
    PlayerKind player = PlayerKind::Careful;
    // Props may be used; this player uses none yet (swaps and lanterns are
    // not props and are always tried).
    bool props = true;
    std::vector<std::string> assetRoots;
    std::string dataDirectory;
    // Stop at the start of play and write the screen there (the level sheet).
    std::string screenshot;
    // Instead of playing to the end: at the start of each of these turns (shots
    // fired so far), try this many random aims on the board at rest, each in a
    // process of its own, then play the turn; stop after the last.
    int aimsPerBoard = 0;
    std::vector<int> aimTurns;
};

// Plays the game; call once in a fresh process (the game's singletons live
// until it exits).
GameResult playGame(const GameOrder& order);

// Plays the level on stage as the order says, one look and one action or
// frame at a time, so a driver of its own (the soak) can lead the game
// through the other screens around it. The order outlives the player.
class LevelPlayer {
  public:
    explicit LevelPlayer(const GameOrder& order, bool draw = false);

    // Plays on; false once the level has ended (its result then holds the
    // finish, and for a win the stars the popup shows), or once the order's
    // aims are tried or its screenshot is due. Frames run only here.
    bool playFrame();
    bool sawPlay() const { return m_sawPlay; }
    long frames() const { return m_frames; }
    GameResult& result() { return m_result; }

  private:
    void frame();
    void tap(gb::Vec2 point);
    void note(const std::string& move);
    bool handleGuide(const LevelView& view);
    void takeTurn(const LevelView& view);
    void checkLanding();
    void finishWin();
    // Tries the random aims of one board; false once the last board is done.
    bool tryAims(int shotsFired);

    const GameOrder& m_order;
    Player m_player;
    GameResult m_result;
    long m_frames = 0;
    bool m_draw = false;
    bool m_sawPlay = false;
    long m_guideSince = -1;
    long m_lastShotFrame = -1000;
    int m_shotsBefore = 0;
    // The landing the last shot was foreseen to take, and the shot marks before it.
    int m_expectedKey = -1;
    std::vector<bool> m_marksBefore;
    bool m_awaitingLanding = false;
    float m_lastTop = 0.f;
    long m_stillFrames = 0;
    long m_waitedForRest = 0;
    size_t m_aimBoardsDone = 0;
};
