#pragma once
// Draws the board model's cells and plays what the turn's rules decided: the
// bursts of a batch one after another, the locks they open and the colour
// changers they turn, the falls, and the looks of random-colour bubbles and
// blanked specials. It changes no rule state; what the level does on top (a
// cat freed, points shown, a special decorated) goes through its hooks.
#include <functional>
#include <memory>
#include <vector>

#include "board/Board.h"
#include "board/TurnResolver.h"
#include "level/bubble.h"

namespace gb {
class Node;
}

class BoardView {
  public:
    struct Hooks {
        // The cat hanging at `key`, if any, is freed `delay` from now.
        std::function<void(int key, float delay)> catFreed;
        // A burst's points show at `at`, `delay` from now.
        std::function<void(int points, gb::Vec2 at, float delay)> pointsShown;
        // A cell's bubble with a cat on it is drawn: the cat hangs there.
        std::function<void(bubble* b)> catHangsOn;
        // A special bubble is drawn: its decorations go on.
        std::function<void(bubble* b)> specialDrawn;
    };

    // The cells' sprites go into `layer`.
    BoardView(Board& board, gb::Node* layer) : m_board(board), m_layer(layer) {}
    void setHooks(Hooks hooks) { m_hooks = std::move(hooks); }

    // Takes the bubble's body, spring and sprite away with it.
    static void dispose(std::unique_ptr<bubble> b);

    // Draws every cell a level code gave (`decoded`, by key), with its
    // overlay, decorations and cat, then the locks and their chains.
    void drawCells(const std::vector<LevelCell>& decoded);
    // The lock at `key` with its arms, and the links of its chains.
    void drawLock(int key);

    void playBursts(const TurnResult& result);
    void playFalls(const TurnResult& result);
    void showRecolourings(const std::vector<Recolouring>& turned, float delay);
    // The random-colour bubbles at `keys` show the colour they show now.
    void showShownColours(const std::vector<int>& keys);
    // The bubbles at `keys` became blank specials.
    void showBlanked(const std::vector<int>& keys);
    // The lock and pieces at `keys` break their chains.
    void showUnlocked(const std::vector<int>& keys);

  private:
    bubble* drawnAt(int key) const { return asBubble(m_board.cell(key)); }

    Board& m_board;
    gb::Node* m_layer;
    Hooks m_hooks;
};
