#pragma once
// The bot's two players. Both see the board as the model holds it, try every
// aim on a fine fan of angles and rank where the shots land by what the
// board's rules make of them. The greedy player looks one shot ahead; the
// careful one also plays the queue's known second bubble on each of its best
// first shots. Either may swap the two bubbles or load a full lantern's
// special first, as a player would.
#include <string>

#include "LevelProbe.h"
#include "board/Board.h"

enum class PlayerKind { Greedy, Careful };

const char* playerName(PlayerKind kind);
bool playerFromName(const std::string& name, PlayerKind& kind);

struct ShotPlan {
    bool swap = false;
    int lantern = -1;  // the lantern to load first, -1 for none
    int code = 0;      // the bubble the shot will be
    float degrees = 90.f;
    int expectedKey = -1;
    double worth = 0.0;
};

class Player {
  public:
    explicit Player(PlayerKind kind) : m_kind(kind) {}
    // The next shot on `board` with the level as `view` shows it. Swaps and
    // lanterns are offered only when `extras` is set.
    ShotPlan choose(const LevelView& view, const Board& board, bool extras) const;

    // The aims the players try, in degrees from the positive x axis.
    static constexpr float kLowestDegrees = 24.5f;
    static constexpr float kHighestDegrees = 155.5f;
    static constexpr float kFineStep = 0.5f;
    static constexpr float kCoarseStep = 1.5f;

  private:
    PlayerKind m_kind;
};
