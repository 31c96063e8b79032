#pragma once
// The rules of a turn on the board model: what a landed shot bursts (its
// colour group, the specials it reaches and their chain reaction), what falls
// once a batch has burst, what colour changers turn into, and the points of
// each bubble. Plain code on the cells: it draws and animates nothing.
#include <vector>

#include "board/Board.h"

// What one batch holds, by kind, as the points count it.
struct BatchCounts {
    int colour = 0;   // colour-like bubbles
    int special = 0;  // random-colour, colour-changer and thorn bubbles
    int cat = 0;      // colour-like bubbles carrying a cat
    int other = 0;    // everything else; any makes the batch score higher
};

class TurnRules {
  public:
    explicit TurnRules(Board& board) : m_board(board) {}

    // Seconds between the bursts of one landed shot's batch.
    static constexpr float kBurstStagger = 0.02f;

    // Fills `list` with what the shot at `key` bursts, in burst order, and
    // returns whether anything bursts (`list` is empty when not). A shot
    // that bursts alone through a thorn is marked not to recolour.
    bool findBursts(int key, std::vector<int>& list);
    // The chain reaction of the specials reached from `list`.
    void setOffSpecials(std::vector<int>& list) const;

    // How long the first burst of the batch waits for its specials' animations.
    float burstLead(const std::vector<int>& list) const;
    bool holdsTriggeringSpecial(const std::vector<int>& list) const;
    // Whether the bursts of `list` recolour the colour changers beside them:
    // no area special among them.
    bool recoloursChangers(const std::vector<int>& list) const;
    // Takes every key of that code out; returns whether any was.
    bool dropCode(std::vector<int>& list, int code) const;
    // Takes the linked chain pieces out: they never burst.
    void dropLinkedPieces(std::vector<int>& list) const;

    // Appends, from the highest key down, the bubbles that no longer hang
    // from the top row once `bursting` has gone; keys listed already stay
    // listed once.
    void findFalling(const std::vector<int>& bursting, std::vector<int>& list) const;

    // The colour changers beside the bubble at `key`, which it turns into
    // its colour when it bursts (none unless it shows a colour).
    std::vector<int> changersBeside(int key) const;

    // Points of the bubble at `key` bursting or falling; `bonus` for a batch
    // with something other than colours and the counted specials in it.
    int burstPoints(int key, bool bonus) const;
    int fallPoints(int key, bool bonus) const;
    // Adds what `list` holds to `counts`.
    void countBatch(const std::vector<int>& list, BatchCounts& counts) const;

  private:
    Board& m_board;
};
