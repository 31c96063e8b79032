/*
 * Grows a caller's list of keys by reaching out from keys on the board. Construction copies the
 * cell pointers into an array and marks the keys already listed; after that keys enter through
 * add(), which keeps list and marks in step. Floods and the specials' chain reaction walk the list
 * by index while it grows, so keys found on the way get their turn too. The cells are borrowed, so
 * the board must not replace or free them while a search is in use.
 */
#include "board/BoardSearch.h"

#include <algorithm>

#include "board/BubbleCodes.h"

namespace {

constexpr int kDirections[] = {DIRECTION_LEFT,     DIRECTION_RIGHT,     DIRECTION_UP_LEFT,
                               DIRECTION_UP_RIGHT, DIRECTION_DOWN_LEFT, DIRECTION_DOWN_RIGHT};

// A column bubble reaches this many rows above its own.
constexpr int kColumnRowsAbove = 6;

}  // namespace

BoardSearch::BoardSearch(const std::vector<std::unique_ptr<BubbleCell>>& cells,
                         const BoardGeometry& geometry, std::vector<int>& list)
    : m_geometry(geometry),
      m_cells(std::max(geometry.cellCount(), 0), nullptr),
      m_listed(m_cells.size(), 0),
      m_list(&list) {
    // Cells beyond the geometry's count are ignored, and keys for which the board holds no cell
    // stay null.
    const int held = std::min(static_cast<int>(cells.size()), geometry.cellCount());
    for (int key = 0; key < held; ++key) m_cells[key] = cells[key].get();
    bind(list);
}

void BoardSearch::bind(std::vector<int>& list) {
    m_list = &list;
    std::fill(m_listed.begin(), m_listed.end(), 0);
    for (int key : list) {
        // A key off the board stays in the list but has no slot to be marked in.
        if (m_geometry.isOnBoard(key)) m_listed[key] = 1;
    }
}

int BoardSearch::code(int key) const {
    const BubbleCell* b = at(key);
    return b ? b->state : 0;
}

// A missing cell passes nothing, not even FILTER_EVERY_CELL, which accepts an empty cell.
bool BoardSearch::passes(int key, int reference, int filter) const {
    const BubbleCell* b = at(key);
    if (!b) return false;
    const int shown = b->state == BUBBLE_RANDOM_COLOUR ? b->m_currentColour : 0;
    return checkBubbleState(b->state, reference, filter, shown);
}

bool BoardSearch::hidesNeighbours(const BubbleCell& b, int filter) {
    return filter != FILTER_ANY && filter != FILTER_CHAIN && isLockCode(b.m_chainState);
}

int BoardSearch::neighbour(int key, int direction, int filter) const {
    const BubbleCell* b = at(key);
    if (!b || hidesNeighbours(*b, filter)) return -1;
    return m_geometry.neighbourKey(key, direction);
}

bool BoardSearch::add(int key) {
    if (!m_geometry.isOnBoard(key) || m_listed[key]) return false;
    m_listed[key] = 1;
    m_list->push_back(key);
    return true;
}

// `key` itself is neither tested nor added. A lock on it can stop the spread, while a locked
// neighbour is still added if its code passes.
bool BoardSearch::spread(int key, int reference, int filter, int direction) {
    const BubbleCell* b = at(key);
    if (!b || hidesNeighbours(*b, filter)) return false;
    bool grew = false;
    for (int d : kDirections) {
        if (direction != DIRECTION_ALL && d != direction) continue;
        const int next = m_geometry.neighbourKey(key, d);
        if (next >= 0 && !m_listed[next] && passes(next, reference, filter)) grew |= add(next);
    }
    return grew;
}

void BoardSearch::flood(int reference, int filter, int direction) {
    // Uses an index because spread() appends to this same vector and may move its storage. The
    // loop ends because add() takes each key at most once.
    for (size_t i = 0; i < m_list->size(); ++i) spread((*m_list)[i], reference, filter, direction);
}

bool BoardSearch::addBombArea(int key) {
    if (!at(key)) return false;
    // Every cell one step away, empty or not, then every bubble one step
    // further. A lock head hides its neighbours, so a step through it stops.
    std::vector<int> ring{key};
    for (int d : kDirections) {
        const int next = neighbour(key, d, FILTER_EVERY_CELL);
        if (next >= 0 && std::find(ring.begin(), ring.end(), next) == ring.end())
            ring.push_back(next);
    }
    bool grew = false;
    // The centre's spread collects the first ring and the outer cells' spreads collect the second,
    // along with the centre itself. Away from edges and locks that covers 1 + 6 + 12 = 19 cells.
    // Using |= runs every spread, even after one has grown the list.
    for (int cell : ring) grew |= spread(cell, BUBBLE_BOMB, FILTER_BOMB, DIRECTION_ALL);
    return grew;
}

bool BoardSearch::addRow(int key) {
    if (!at(key)) return false;
    const int first = m_geometry.rowOf(key) * m_geometry.colNum;
    bool grew = false;
    // The row includes `key` itself, so a row bubble is listed along with the bubbles beside it.
    for (int k = first; k < first + m_geometry.colNum; ++k) {
        if (code(k) != 0) grew |= add(k);
    }
    return grew;
}

bool BoardSearch::addColumn(int key) {
    if (!at(key)) return false;
    const int row = m_geometry.rowOf(key);
    const int column = m_geometry.columnOf(key);
    const int top = std::max(row - kColumnRowsAbove, 0);
    bool grew = false;
    // A zig-zag up the board: from an odd row the cells of the even rows lie
    // half a cell to the right, so those rows take the next column.
    for (int r = top; r <= row; ++r) {
        // From row 7, column 3, rows 1, 3, 5 and 7 use column 3 and rows 2, 4 and 6 use column 4.
        // From an even row the column stays the same all the way up.
        const int c = (row % 2 != 0 && r % 2 == 0) ? column + 1 : column;
        // From the last column of an odd row, the even rows have no cell at column + 1 and are
        // left out.
        if (c >= m_geometry.colNum) continue;
        const int k = r * m_geometry.colNum + c;
        if (code(k) != 0) grew |= add(k);
    }
    return grew;
}

// FILTER_ANY takes every neighbouring bubble whatever its code, even when the whirlwind's cell is
// locked. The whirlwind's own key is not added here.
bool BoardSearch::addWhirlwindArea(int key) {
    return spread(key, BUBBLE_WHIRLWIND, FILTER_ANY, DIRECTION_ALL);
}

void BoardSearch::addSpecialArea(int key) {
    switch (code(key)) {
        case BUBBLE_BOMB:
            addBombArea(key);
            break;
        case BUBBLE_ROW:
            addRow(key);
            break;
        case BUBBLE_COLUMN:
            addColumn(key);
            break;
        case BUBBLE_WHIRLWIND:
            addWhirlwindArea(key);
            break;
        case BUBBLE_BLANK_SPECIAL:
        case BUBBLE_DEATH:
        case BUBBLE_DRAIN:
            // These specials have no area beyond their own cell.
            add(key);
            break;
        default:
            break;
    }
}

// Adds the area of the special at `key`, then the areas of unlisted neighbours that pass `filter`
// against its code. A neighbour is listed only if some area contains it, not for having been
// reached.
void BoardSearch::setOffSpecialsFrom(int key, int filter) {
    const BubbleCell* b = at(key);
    if (!b) return;
    if (hidesNeighbours(*b, filter)) return;
    const int own = b->state;
    // Past the first entry only the specials themselves reach out.
    if (m_list->size() >= 2 && own <= BUBBLE_SUPER) return;
    addSpecialArea(key);
    // A bomb, row or column bubble has taken its whole area already.
    const AreaSpecial* area = areaSpecialOfCode(own);
    if (area && !area->setsOffNeighbours) return;
    for (int d : kDirections) {
        const int next = neighbour(key, d, filter);
        if (next >= 0 && !listed(next) && passes(next, own, filter)) addSpecialArea(next);
    }
}

void BoardSearch::setOffSpecials(int filter) {
    for (size_t i = 0; i < m_list->size(); ++i) setOffSpecialsFrom((*m_list)[i], filter);
}
