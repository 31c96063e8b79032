/*
 * Keeps the grid of cells and answers the rules' questions about it. The size has to be set before
 * the grid is filled, because filling makes one cell per key from the geometry's counts. Queries
 * read codes from the held cells and put them through one filter test, which ends in
 * checkBubbleState(). Positions come from the homes stored in the cells, so answers follow cells
 * that have moved since they were built. Freeing a lock walks its chains through the neighbour
 * functions, while wider searches are handed to a BoardSearch over the same cells.
 */
#include "board/Board.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "engine/base/Log.h"

namespace {

// A cell that never landed a shot: the half cell past the board's right edge.
constexpr float kRightEdgeX = 480.f;
// Starting best distance in snapKeyFor(): a free cell 1000 units or more from the shot is not
// chosen.
constexpr float kFarAway = 1000.f;

}  // namespace

Board::Board() = default;
Board::~Board() = default;

void Board::setCellMaker(CellMaker maker) {
    m_cellMaker = std::move(maker);
}

std::unique_ptr<BubbleCell> Board::makeCell() const {
    return m_cellMaker ? m_cellMaker() : std::make_unique<BubbleCell>();
}

// The numbers are stored even when the result is false. The line count is left alone, and cells
// already held keep their homes.
bool Board::setSize(const gb::Rect& area, float cellWidth, int columns, int rows) {
    m_area = area;
    m_geometry.minX = area.getMinX();
    m_geometry.maxY = area.getMaxY();
    m_geometry.cellWidth = cellWidth;
    m_geometry.rowHeight = BoardGeometry::rowHeightFor(cellWidth);
    m_geometry.colNum = columns;
    m_geometry.rowNum = rows;
    return columns > 0 && rows > 0;
}

// An area 480 wide from x 0 with cells 40 wide gives an inner area from x 20 to x 460.
gb::Rect Board::innerArea() const {
    const float r = cellWidth() / 2;
    gb::Rect inner = m_area;
    inner.origin = inner.origin + gb::Vec2{r, r};
    inner.size.width -= 2 * r;
    inner.size.height -= 2 * r;
    return inner;
}

// Ownership passes both ways. A negative key stores nothing and hands `c` itself back.
std::unique_ptr<BubbleCell> Board::put(int key, std::unique_ptr<BubbleCell> c) {
    if (key < 0) return c;
    // Growing the array leaves null entries at the keys in between, which is why loops over the
    // cells test for null.
    if (key >= heldCells()) m_cells.resize(static_cast<size_t>(key) + 1);
    std::unique_ptr<BubbleCell> previous = std::move(m_cells[key]);
    m_cells[key] = std::move(c);
    return previous;
}

std::unique_ptr<BubbleCell> Board::vacate(int key) {
    const BubbleCell* old = cell(key);
    if (!old) return nullptr;
    std::unique_ptr<BubbleCell> empty = makeCell();
    // The home is copied from the old cell instead of being worked out from the geometry, so the
    // empty cell sits where the board has moved to.
    empty->m_staticPosition = old->m_staticPosition;
    empty->m_mapKey = key;
    empty->m_phase = BubblePhase::OnBoard;
    empty->setFilterTypeByState();
    return put(key, std::move(empty));
}

// The chain keys go together with the cells: they would name cells no longer held, and
// fillFromGrid() only appends to that list.
std::vector<std::unique_ptr<BubbleCell>> Board::takeAllCells() {
    std::vector<std::unique_ptr<BubbleCell>> all = std::move(m_cells);
    m_cells.clear();
    m_chainKeys.clear();
    return all;
}

std::vector<LevelCell> Board::fillFromGrid(const std::vector<std::vector<int>>& grid,
                                           int rowsShown) {
    const int gridRows = static_cast<int>(grid.size());
    // A grid of 20 rows with 12 shown gives offset 8, so board row 0 takes grid row 8. When the
    // grid has no more rows than are shown, the offset is 0 and board rows past its end become
    // empty cells.
    const int offset = rowsShown < gridRows ? gridRows - rowsShown : 0;
    const int count = std::max(m_geometry.cellCount(), 0);
    std::vector<LevelCell> decoded(static_cast<size_t>(count));
    for (int key = 0; key < count; ++key) {
        const int row = key / columns();
        const int column = key % columns();
        std::unique_ptr<BubbleCell> c = makeCell();
        c->m_mapKey = key;
        c->m_phase = BubblePhase::OnBoard;
        int code = 0;
        // Grid rows may be shorter than the board is wide; a missing entry counts as code 0, an
        // empty cell.
        if (row + offset < gridRows && column < static_cast<int>(grid[row + offset].size()))
            code = grid[row + offset][column];
        // Built while the line count is even: the odd rows are the shifted ones.
        c->m_staticPosition = m_geometry.homeOf(row, column, row % 2 != 0);
        const LevelCell level = decodeLevelCode(code);
        // An empty cell gets just its key, phase and home; the rest stays as the cell maker left
        // it.
        if (level.code > 0) {
            c->state = level.state;
            c->m_chainState = level.chainState;
            c->m_reduceMovesState = level.reduceMovesState;
            c->m_addMovesState = level.addMovesState;
            c->m_addEnergyState = level.addEnergyState;
            c->m_hasCat = level.hasCat;
            if (level.chainState != 0) m_chainKeys.push_back(key);
            c->setFilterTypeByState();
            c->m_position = c->m_staticPosition;
        }
        decoded[key] = level;
        // A cell already held at this key is destroyed here, since the owner that put() returns is
        // dropped.
        put(key, std::move(c));
    }
    return decoded;
}

// `key` is read just for a random-colour candidate, whose shown colour has to be looked up in its
// cell. For other codes the shown colour stays 0.
bool Board::passes(int a, int b, int filter, int key) const {
    int shownColour = 0;
    if (a == BUBBLE_RANDOM_COLOUR) {
        if (const BubbleCell* c = cell(key)) shownColour = c->m_currentColour;
    }
    return checkBubbleState(a, b, filter, shownColour);
}

int Board::neighbourOf(int key, int direction) const {
    return m_geometry.neighbourKey(key, direction);
}

// The lock on `key` itself decides, not one on the neighbour: a locked cell can be reached, but
// nothing is reached from it. The result -1 stands for both a hidden neighbour and the edge of the
// board.
int Board::neighbourOf(int key, int direction, int filter) const {
    if (filter != FILTER_ANY && filter != FILTER_CHAIN) {
        // Matching never spreads through a lock.
        const BubbleCell* c = cell(key);
        if (c && isLockCode(c->m_chainState)) return -1;
    }
    return neighbourOf(key, direction);
}

gb::Vec2 Board::cellHome(int key) const {
    const BubbleCell* c = cell(key);
    return c ? c->m_staticPosition : gb::Vec2{0.f, 0.f};
}

// Compares the first cells of two rows, taking row 1 for row 0 and the row above for the others.
// If either cell is not held, as on a board of one row, the answer is false.
bool Board::rowIsShifted(int row) const {
    if (row < 0 || row >= rows()) return false;
    // A shifted row starts half a cell further right than the rows beside it.
    const int besideRow = row == 0 ? 1 : row - 1;
    const BubbleCell* first = cell(row * columns());
    const BubbleCell* beside = cell(besideRow * columns());
    if (!first || !beside) return false;
    return first->m_staticPosition.x > beside->m_staticPosition.x;
}

int Board::countMatching(int filter) const {
    int n = 0;
    for (const auto& c : m_cells) {
        if (c && passes(c->state, 0, filter, 0)) ++n;
    }
    return n;
}

int Board::randomKeyMatching(int filter) const {
    const int n = countMatching(filter);
    if (n <= 0) return -1;
    // Draws a position among the matches and then walks to it: with n = 3 and m = 1 the second
    // matching key is returned. When nothing matches, the function has already returned without
    // using up a random number.
    int m = static_cast<int>(lrand48() % n);
    for (int key = 0; key < heldCells(); ++key) {
        const BubbleCell* c = cell(key);
        if (!c || !passes(c->state, 0, filter, 0)) continue;
        if (m-- == 0) return key;
    }
    return -1;
}

std::vector<int> Board::codesMatching(int filter, bool wholeBoard) const {
    std::vector<int> codes;
    const gb::Rect inner = innerArea();
    for (const auto& c : m_cells) {
        if (!c || !passes(c->state, 0, filter, 0)) continue;
        // The home decides, not the drawn position, so a bubble that is being animated counts by
        // its cell.
        if (!wholeBoard && !inner.containsPoint(c->m_staticPosition)) continue;
        if (std::find(codes.begin(), codes.end(), c->state) == codes.end())
            codes.push_back(c->state);
    }
    return codes;
}

void Board::appendOccupiedKeys(std::vector<int>& list) const {
    for (int key = 0; key < heldCells(); ++key) {
        if (codeOf(key) > 0) list.push_back(key);
    }
}

// Codes from BUBBLE_SUPER to BUBBLE_RANDOM_COLOUR pass without a look at the board. A plain colour
// whose last bubbles have their homes outside the inner area counts as gone.
bool Board::holdsCode(int code) const {
    if (code >= BUBBLE_SUPER && code <= BUBBLE_RANDOM_COLOUR) return true;
    if (!isPlainColour(code)) return false;
    const std::vector<int> colours = codesMatching(FILTER_PLAIN_COLOUR, false);
    return std::find(colours.begin(), colours.end(), code) != colours.end();
}

int Board::snapKeyFor(const BubbleCell& shot) const {
    float best = kFarAway;
    // A shot that hit the ceiling takes the highest row with a free cell,
    // wherever the board's top row stands on this screen and scroll.
    float ceilingLine = -std::numeric_limits<float>::infinity();
    int result = -1;
    for (int key = 0; key < heldCells(); ++key) {
        const BubbleCell* c = cell(key);
        if (!c || c->state != 0) continue;
        const gb::Vec2 home = c->m_staticPosition;
        if (home.x == kRightEdgeX) continue;
        if (shot.m_hitCeiling) {
            // Keys run top to bottom: the first free cell names the row.
            if (home.y < ceilingLine) continue;
            // Y grows upwards, so lower rows have smaller values: once a free cell at y 700 has
            // set the line, one at y 665 is skipped even if it is nearer to the shot.
            ceilingLine = home.y;
        }
        const float d = home.distance(shot.m_position);
        // The strict comparison lets the lower key win when two cells are equally near.
        if (d < best) {
            best = d;
            result = key;
        }
    }
    return result;
}

BoardSearch Board::searchOver(std::vector<int>& list) const {
    return BoardSearch(m_cells, m_geometry, list);
}

// Walks from the lock in a straight line while the cells hold chain pieces. Pieces of another line
// do not stop the walk; they are dropped afterwards by their code without its last digit, so 1034
// stays only if the direction's line is 103.
std::vector<int> Board::chainPiecesOf(int key, int direction) const {
    std::vector<int> list{key};
    for (size_t i = 0; i < list.size(); ++i) {
        // FILTER_CHAIN is needed to step off the lock at all; most filters would get -1 there. At
        // the board's edge `next` is -1, cell() gives null and the walk ends.
        const int next = neighbourOf(list[i], direction, FILTER_CHAIN);
        const BubbleCell* c = cell(next);
        if (!c || !passes(c->state, 0, FILTER_CHAIN, next)) continue;
        if (std::find(list.begin(), list.end(), next) == list.end()) list.push_back(next);
    }
    const int line = chainLineOfDirection(direction);
    list.erase(
        std::remove_if(list.begin(), list.end(), [&](int k) { return codeOf(k) / 10 != line; }),
        list.end());
    return list;
}

std::vector<int> Board::unlockAt(int key) {
    BubbleCell* lock = cell(key);
    if (!lock) return {};
    gb::log("m_bubbleStaticMap[%d]->m_chainState = %d", key, lock->m_chainState);
    std::vector<int> freed{key};
    // The group number is the chain state without its last digit, less 100: a value of 1203 gives
    // 20.
    for (int direction : directionsOfLockGroup(lock->m_chainState / 10 - 100)) {
        for (int piece : chainPiecesOf(key, direction)) {
            gb::log("m_bubbleStaticMap[%d]->state = %d", piece, codeOf(piece));
            if (std::find(freed.begin(), freed.end(), piece) == freed.end()) freed.push_back(piece);
        }
    }
    // Freeing waits until all pieces are collected. A freed piece has a one-digit code that no
    // longer passes FILTER_CHAIN, so changing cells during the walks would cut short any that
    // still had to cross them.
    for (int k : freed) {
        BubbleCell* c = cell(k);
        // A piece with code 1034 becomes plain colour 4, while a lock's code is already a single
        // digit and stays the same. The chain state has to be cleared before the filter type is
        // worked out, or a lock would remain FILTER_CHAIN.
        c->state = c->state % 10;
        c->m_chainState = 0;
        c->setFilterTypeByState();
        gb::log("unlock m_bubbleStaticMap[%d]->state = %d", k, c->state);
    }
    return freed;
}

void Board::drawColourCycles() {
    static const int kCycles[4][4] = {{1, 2, 3, 5}, {5, 3, 2, 1}, {2, 1, 5, 3}, {3, 2, 1, 5}};
    for (const auto& cell : cells()) {
        BubbleCell* b = cell.get();
        if (b->state != BUBBLE_RANDOM_COLOUR) continue;
        // lrand48() stays below 2147483648, so u lies from 0 up to but not including 1. Each
        // bubble takes two draws in key order, cycle first and index second; changing that order
        // changes the boards a given seed produces. With u = 0.6 and index 3 the cycle is {2, 1,
        // 5, 3} and the bubble shows 3.
        const double u = static_cast<double>(lrand48()) / 2147483648.0;
        const int index = static_cast<int>(lrand48() % 4);
        const int cycle = u <= 0.25 ? 0 : u <= 0.5 ? 1 : u <= 0.75 ? 2 : 3;
        b->m_colourCycle.assign(std::begin(kCycles[cycle]), std::end(kCycles[cycle]));
        b->m_colourIndex = index;
        b->m_currentColour = b->m_colourCycle[index];
    }
}
