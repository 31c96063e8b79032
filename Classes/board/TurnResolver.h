#pragma once
// The one place that turns what a turn's shots did into what happens on the
// board: which bubbles burst, one after another, with what delay and points;
// which colour changers turn and which locks open as they burst; which
// bubbles fall once the batch has gone, and the points of each. It changes
// the model as the turn goes and hands back the bubbles it took out, in order,
// for the level to animate.
#include <memory>
#include <vector>

#include "board/Board.h"
#include "board/TurnRules.h"

// A colour changer that turned as a bubble beside it burst.
struct Recolouring {
    BubbleCell* cell = nullptr;  // in the board, or in a later fall of the result
    int oldCode = 0;
};

// One bubble of a batch bursting.
struct Burst {
    int key = -1;
    float delay = 0.f;                             // when it bursts, from now
    std::unique_ptr<BubbleCell> cell;              // out of the board; the view plays it
    BUBBLE_FILTER_TYPE kind = FILTER_SAME_COLOUR;  // its kind as it burst
    int points = 0;
    bool pointsCount = false;  // a batch of one key scores nothing
    bool freesCat = false;
    // A lock bursting opens its chains: the lock and its pieces, lock first
    // (cells in the board, the lock's being `cell`).
    std::vector<BubbleCell*> unlocked;
    std::vector<Recolouring> recoloured;
};

// One bubble falling off the board.
struct Fall {
    int key = -1;
    float catDelay = 0.f;  // its cat (if any) drops this late
    std::unique_ptr<BubbleCell> cell;
    int points = 0;
    bool freesCat = false;
};

// How a batch bursts.
struct BatchSetting {
    float lead = 0.f;     // delay of the first burst
    float stagger = 0.f;  // between two bursts
    bool recolour = false;
    // A super bubble's pass: every burst fixes the turn's points at this.
    bool superPass = false;
    bool bonus = false;     // the batch scores at the higher rates
    int turnScore = 0;      // the turn's points so far
    float fallDelay = 0.f;  // when what no longer hangs starts falling
};

struct TurnResult {
    std::vector<Burst> bursts;  // in burst order
    std::vector<Fall> falls;    // in fall order
    float fallDelay = 0.f;      // when they all start falling
    int turnScore = 0;          // the turn's points once all this is done
    // After the last burst: the board holds still until then.
    float burstsEnd = 0.f;
    int catsFreed = 0;
};

class TurnResolver {
  public:
    explicit TurnResolver(Board& board) : m_board(board), m_rules(board) {}

    static constexpr int kSuperPassTurnScore = 200;

    // A shot has landed at `key`: adds what it bursts to the turn's keys
    // (each key once); returns whether it bursts anything.
    bool collectLanding(int key, std::vector<int>& turnKeys);
    // A super bubble's pass: the keys it crossed become the batch, with the
    // specials they set off and without the chain links.
    void prepareSuperPass(std::vector<int>& crossed) const;

    // The batch `keys` bursts, then what no longer hangs falls.
    TurnResult resolveBatch(const std::vector<int>& keys, const BatchSetting& setting);
    // Only the bursts of the batch.
    TurnResult burstBatch(const std::vector<int>& keys, const BatchSetting& setting);
    // Only the falls: `keys` start falling `delay` from now, their cats
    // following one another from then on.
    void dropKeys(const std::vector<int>& keys, float delay, bool bonus, TurnResult& result);

    // Seconds between the cats of one drop of `dropped` bubbles.
    static float catReleaseStagger(int dropped);

    // The colour changers beside the bursting bubble at `key` take its colour
    // (none beside a lock still closed or a shot burst alone through a thorn).
    std::vector<Recolouring> recolourBeside(int key);
    // Every random-colour bubble shows its next colour; returns their keys.
    std::vector<int> stepRandomColours();
    // Every bubble of that kind becomes a blank special; returns their keys.
    std::vector<int> blankSpecialsOfKind(int kind);

    const TurnRules& rules() const { return m_rules; }

  private:
    void burstOne(int key, float t, const BatchSetting& setting, size_t batchSize,
                  TurnResult& result);

    Board& m_board;
    TurnRules m_rules;
};
