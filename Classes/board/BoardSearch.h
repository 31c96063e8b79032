#pragma once
// Searches over the board that grow a list of keys: floods, the areas of the
// special bubbles and the chain reaction between them. A search takes the
// cells by key into one array (the board's map would cost a tree walk per
// look-up) and keeps a mark per key, so "only when not yet listed" is one
// read; a whole-board flood then stays linear in the cells it visits.
//
// The list it is bound to must only grow while it is bound: a key taken out
// of it behind the search's back would stay marked. Binding it again (or
// another list) takes the marks afresh and keeps the cells.
#include <memory>
#include <vector>

#include "board/BoardGeometry.h"
#include "board/BubbleCell.h"

class BoardSearch {
  public:
    // `cells` by key, as the board holds them.
    BoardSearch(const std::vector<std::unique_ptr<BubbleCell>>& cells,
                const BoardGeometry& geometry, std::vector<int>& list);

    // The bubble at a key; null off the board.
    BubbleCell* at(int key) const { return m_geometry.isOnBoard(key) ? m_cells[key] : nullptr; }
    // Its code; 0 off the board and for an empty cell.
    int code(int key) const;
    // The rule every search is built on: whether the cell at `key` passes
    // `filter` against the reference code.
    bool passes(int key, int reference, int filter) const;
    // The neighbour in one direction as `filter` sees it; -1 when there is
    // none.
    int neighbour(int key, int direction, int filter) const;

    // Works on `list` from now on.
    void bind(std::vector<int>& list);

    bool listed(int key) const { return m_geometry.isOnBoard(key) && m_listed[key] != 0; }
    // Appends the key when it is not listed yet; returns whether it was.
    bool add(int key);

    // Appends the neighbours of `key` in `direction` (0: all six, in the order
    // left, right, up-left, up-right, down-left, down-right) that pass
    // `filter` against `reference`. Returns whether the list grew.
    bool spread(int key, int reference, int filter, int direction);
    // spread() for every entry, including those it appends.
    void flood(int reference, int filter, int direction);

    // The areas of the specials.
    bool addBombArea(int key);
    bool addRow(int key);
    bool addColumn(int key);
    bool addWhirlwindArea(int key);
    // The area of whatever special sits at `key`; nothing for other codes.
    void addSpecialArea(int key);

    // What the specials reached from the listed `key` set off.
    void setOffSpecialsFrom(int key, int filter);
    // setOffSpecialsFrom() for every entry, including those it appends.
    void setOffSpecials(int filter);

    const BoardGeometry& geometry() const { return m_geometry; }

  private:
    // A lock hides its neighbours from every filter but these two.
    static bool hidesNeighbours(const BubbleCell& b, int filter);

    BoardGeometry m_geometry;
    std::vector<BubbleCell*> m_cells;
    std::vector<char> m_listed;
    std::vector<int>* m_list;
};
