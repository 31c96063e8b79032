#pragma once
// The board model: the grid of cells with their codes, locks and chains, and
// the queries the level and the rules ask of it. It draws nothing and knows no
// physics; the level's bubbles are cells with a sprite and a body on top
// (the cell maker the level installs makes them), and the level animates what
// the model decides.
#include <functional>
#include <memory>
#include <vector>

#include "board/BoardGeometry.h"
#include "board/BoardSearch.h"
#include "board/BubbleCell.h"
#include "board/BubbleCodes.h"
#include "engine/base/Types.h"

class Board {
  public:
    using CellMaker = std::function<std::unique_ptr<BubbleCell>()>;

    Board();
    ~Board();
    Board(const Board&) = delete;
    Board& operator=(const Board&) = delete;

    // Cells the board makes itself (empty cells left by a burst or a fall)
    // come from here; plain cells by default.
    void setCellMaker(CellMaker maker);
    std::unique_ptr<BubbleCell> makeCell() const;

    // ---- Size and place ----
    // The board's area, its cell width and its size; the row height follows
    // the cell width. Returns whether the board has cells.
    bool setSize(const gb::Rect& area, float cellWidth, int columns, int rows);
    const gb::Rect& area() const { return m_area; }
    float cellWidth() const { return m_geometry.cellWidth; }
    float rowHeight() const { return m_geometry.rowHeight; }
    int columns() const { return m_geometry.colNum; }
    int rows() const { return m_geometry.rowNum; }
    int lineCount() const { return m_geometry.lineCount; }
    void setLineCount(int lineCount) { m_geometry.lineCount = lineCount; }
    const BoardGeometry& geometry() const { return m_geometry; }
    // The area less half a cell on every side: where cell centres lie.
    gb::Rect innerArea() const;

    // ---- Cells ----
    // The cell at a key; null for a key the board does not hold.
    BubbleCell* cell(int key) const {
        return key >= 0 && key < heldCells() ? m_cells[key].get() : nullptr;
    }
    // Its code; 0 for an empty cell or a key the board does not hold.
    int codeOf(int key) const {
        const BubbleCell* c = cell(key);
        return c ? c->state : 0;
    }
    // How many keys hold a cell: every key once the board is built, none
    // after clearCells().
    int heldCells() const { return static_cast<int>(m_cells.size()); }
    const std::vector<std::unique_ptr<BubbleCell>>& cells() const { return m_cells; }
    // Puts `c` into the cell and hands back what was there.
    std::unique_ptr<BubbleCell> put(int key, std::unique_ptr<BubbleCell> c);
    // Puts an empty cell (same home and key) in place of the one at `key` and
    // hands that one out; null for a key the board does not hold.
    std::unique_ptr<BubbleCell> vacate(int key);
    // Hands every cell out, in key order, and empties the board.
    std::vector<std::unique_ptr<BubbleCell>> takeAllCells();

    // ---- Building from a level ----
    // Fills every key from the level's grid, showing its last `rowsShown`
    // rows; returns what each key's level code decoded to (by key), for the
    // view to draw. Cells come from the cell maker; cat cells are marked,
    // locks and chain pieces listed.
    std::vector<LevelCell> fillFromGrid(const std::vector<std::vector<int>>& grid, int rowsShown);
    const std::vector<int>& chainKeys() const { return m_chainKeys; }

    // ---- Queries ----
    // Whether a candidate of code `a` at `key` passes `filter` against code `b`.
    bool passes(int a, int b, int filter, int key) const;
    int neighbourOf(int key, int direction) const;
    // The neighbour as a query with `filter` sees it: a lock hides its
    // neighbours from every filter but FILTER_ANY and FILTER_CHAIN.
    int neighbourOf(int key, int direction, int filter) const;
    // Read from the cells, which carry their homes as the board moves;
    // (0, 0) and false for a cell or row the board does not hold.
    gb::Vec2 cellHome(int key) const;
    bool rowIsShifted(int row) const;
    int countMatching(int filter) const;
    // A key drawn from the game's random stream among those matching; -1 for none.
    int randomKeyMatching(int filter) const;
    // Gives every random-colour bubble one of the four colour cycles and a
    // place in it, both drawn, and shows that colour.
    void drawColourCycles();
    // The distinct codes matching, in key order, of cells inside the inner
    // area (of every cell with `wholeBoard`).
    std::vector<int> codesMatching(int filter, bool wholeBoard) const;
    // Appends the keys of every cell holding a bubble.
    void appendOccupiedKeys(std::vector<int>& list) const;
    // Whether a gun bubble of this code still has something to go for: its
    // colour is on the board, or it is a special.
    bool holdsCode(int code) const;
    // The free cell a landed shot snaps into, or -1 when there is none.
    int snapKeyFor(const BubbleCell& shot) const;

    // A search over the cells that grows `list`.
    BoardSearch searchOver(std::vector<int>& list) const;

    // ---- Locks and chains ----
    // The chain pieces of the lock at `key` along one direction of its group.
    std::vector<int> chainPiecesOf(int key, int direction) const;
    // Frees the lock at `key` and the pieces of its chains: each becomes the
    // plain colour it shows. Returns the freed keys, the lock first.
    std::vector<int> unlockAt(int key);

  private:
    gb::Rect m_area;
    BoardGeometry m_geometry;
    std::vector<std::unique_ptr<BubbleCell>> m_cells;
    std::vector<int> m_chainKeys;
    CellMaker m_cellMaker;
};
