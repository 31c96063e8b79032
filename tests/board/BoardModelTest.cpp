// The board model: its grid, what level codes become, and its queries.
#include <cstdlib>

#include "BoardModel.h"

TEST_F(BoardModelTest, HomesFollowTheShiftOfTheirRow) {
    build({{1}}, 4);  // 1 + 4 rows round up to 6
    EXPECT_EQ(board.heldCells(), 6 * kColumns);
    EXPECT_FLOAT_EQ(board.rowHeight(), static_cast<float>(40.0 * 0.8660253948528064));
    EXPECT_FLOAT_EQ(cell(key(0, 0))->m_staticPosition.x, 20.f);
    EXPECT_FLOAT_EQ(cell(key(0, 0))->m_staticPosition.y, 705.f);
    EXPECT_FLOAT_EQ(cell(key(1, 0))->m_staticPosition.x, 40.f);
    EXPECT_FLOAT_EQ(cell(key(1, 11))->m_staticPosition.x, 480.f);
    EXPECT_FLOAT_EQ(cell(key(2, 3))->m_staticPosition.y, 705.f - 2 * board.rowHeight());
    EXPECT_EQ(board.cellHome(key(1, 5)), cell(key(1, 5))->m_staticPosition);
    EXPECT_TRUE(board.rowIsShifted(1));
    EXPECT_FALSE(board.rowIsShifted(2));
    // Homes come from the cells, which carry them as the board moves.
    for (int k = 0; k < board.heldCells(); ++k) cell(k)->m_staticPosition.y -= 37.5f;
    EXPECT_FLOAT_EQ(board.cellHome(0).y, 705.f - 37.5f);
    EXPECT_EQ(board.cellHome(board.heldCells()), (gb::Vec2{0.f, 0.f}));
    EXPECT_FALSE(board.rowIsShifted(board.rows()));
}

TEST_F(BoardModelTest, NeighboursInShiftedAndUnshiftedRowsAndAtTheEdges) {
    build({{}}, 4);
    struct Case {
        int row, column, direction, expected;  // expected -1: off the board
    } cases[] = {
        // Unshifted row 2: diagonals lean left.
        {2, 5, DIRECTION_LEFT, key(2, 4)},
        {2, 5, DIRECTION_RIGHT, key(2, 6)},
        {2, 5, DIRECTION_UP_LEFT, key(1, 4)},
        {2, 5, DIRECTION_UP_RIGHT, key(1, 5)},
        {2, 5, DIRECTION_DOWN_LEFT, key(3, 4)},
        {2, 5, DIRECTION_DOWN_RIGHT, key(3, 5)},
        // Shifted row 1: diagonals lean right.
        {1, 5, DIRECTION_UP_LEFT, key(0, 5)},
        {1, 5, DIRECTION_UP_RIGHT, key(0, 6)},
        {1, 5, DIRECTION_DOWN_LEFT, key(2, 5)},
        {1, 5, DIRECTION_DOWN_RIGHT, key(2, 6)},
        // Edges.
        {0, 0, DIRECTION_LEFT, -1},
        {0, 0, DIRECTION_UP_RIGHT, -1},
        {0, 0, DIRECTION_DOWN_LEFT, -1},
        {0, 0, DIRECTION_DOWN_RIGHT, key(1, 0)},
        {1, 11, DIRECTION_RIGHT, -1},
        {1, 11, DIRECTION_UP_RIGHT, -1},
        {1, 11, DIRECTION_DOWN_RIGHT, -1},
        {1, 11, DIRECTION_DOWN_LEFT, key(2, 11)},
        {5, 3, DIRECTION_DOWN_LEFT, -1},
        {5, 3, DIRECTION_UP_RIGHT, key(4, 4)},
        {2, 0, DIRECTION_UP_LEFT, -1},
        {2, 0, DIRECTION_ALL, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(board.neighbourOf(key(c.row, c.column), c.direction), c.expected)
            << "row " << c.row << " column " << c.column << " direction " << c.direction;
    }
}

TEST_F(BoardModelTest, ALockHidesItsNeighboursFromMatchingQueries) {
    build({{1015, 5}}, 4);
    const int lock = key(0, 0);
    EXPECT_EQ(board.neighbourOf(lock, DIRECTION_RIGHT, FILTER_SAME_COLOUR), -1);
    EXPECT_EQ(board.neighbourOf(lock, DIRECTION_RIGHT, FILTER_ANY), key(0, 1));
    EXPECT_EQ(board.neighbourOf(lock, DIRECTION_RIGHT, FILTER_CHAIN), key(0, 1));
    EXPECT_EQ(board.neighbourOf(key(0, 1), DIRECTION_LEFT, FILTER_SAME_COLOUR), lock);
}

TEST_F(BoardModelTest, LevelCodesBecomeCells) {
    build({{55, 1105, 30, 63, 72, 0, -3, 1074, 1020}}, 4);
    EXPECT_EQ(cell(0)->state, 5);
    EXPECT_TRUE(cell(0)->m_hasCat);
    EXPECT_TRUE(decoded[0].hasCat);
    EXPECT_EQ(cell(1)->state, 1105);
    EXPECT_EQ(cell(1)->m_chainState, 1105);
    EXPECT_EQ(cell(1)->m_filterType, FILTER_SAME_COLOUR);
    EXPECT_EQ(decoded[1].spriteNumber, 5);  // drawn with its colour
    EXPECT_EQ(cell(2)->m_filterType, FILTER_RANDOM_COLOUR);
    EXPECT_EQ(cell(3)->state, 3);
    EXPECT_EQ(cell(3)->m_filterType, FILTER_REDUCE_MOVES);
    EXPECT_EQ(cell(4)->m_filterType, FILTER_ADD_MOVES);
    EXPECT_EQ(cell(5)->state, 0);
    EXPECT_EQ(cell(6)->state, 0);
    EXPECT_EQ(decoded[6].code, 0);  // nothing to draw
    EXPECT_EQ(cell(7)->state, 4);
    EXPECT_EQ(cell(7)->m_filterType, FILTER_CHAIN);
    // A lock of colour 0 is still drawn.
    EXPECT_EQ(cell(8)->state, 0);
    EXPECT_EQ(decoded[8].code, 1020);
    // Every chain code is remembered, the piece included; only locks link.
    EXPECT_EQ(board.chainKeys(), (std::vector<int>{1, 7, 8}));
    for (int k = 0; k < board.heldCells(); ++k) {
        EXPECT_EQ(cell(k)->m_mapKey, k);
        EXPECT_EQ(cell(k)->m_phase, BubblePhase::OnBoard);
        const gb::Vec2 drawnAt =
            decoded[k].code > 0 ? cell(k)->m_staticPosition : gb::Vec2{0.f, 0.f};
        EXPECT_EQ(cell(k)->m_position, drawnAt) << k;
    }
}

TEST_F(BoardModelTest, ShownRowsAreTheLastRowsOfTheGrid) {
    board.setSize(gb::Rect{{0.f, 200.f}, {480.f, 525.f}}, 40.f, kColumns, 6);
    board.setLineCount(6);
    board.fillFromGrid({{1}, {2}, {3}}, 2);
    EXPECT_EQ(cell(key(0, 0))->state, 2);
    EXPECT_EQ(cell(key(1, 0))->state, 3);
    EXPECT_EQ(cell(key(2, 0))->state, 0);
}

TEST_F(BoardModelTest, ChainPiecesFollowTheirLockLine) {
    struct Case {
        std::vector<std::vector<int>> grid;
        int lockKey, direction;
        std::vector<int> expected;
    } cases[] = {
        // Right arm through two pieces of the left-right line.
        {{{1015, 1112, 1113, 4}}, 0, DIRECTION_RIGHT, {1, 2}},
        // A piece of another line next to the lock: no pieces.
        {{{1015, 1123, 4}}, 0, DIRECTION_RIGHT, {}},
        // A line-0 piece never links.
        {{{1015, 1105}}, 0, DIRECTION_RIGHT, {}},
        // Up-right from row 1 column 0 (shifted row) reaches row 0 column 1.
        {{{0, 1121}, {1032}}, key(1, 0), DIRECTION_UP_RIGHT, {key(0, 1)}},
        // Left and right from the middle.
        {{{1111, 1072, 1114}}, 1, DIRECTION_LEFT, {0}},
    };
    for (auto& c : cases) {
        build(c.grid, 4);
        EXPECT_EQ(board.chainPiecesOf(c.lockKey, c.direction), c.expected)
            << "lock " << c.lockKey << " direction " << c.direction;
    }
}

TEST_F(BoardModelTest, OpeningALockFreesItsPiecesAsTheirColours) {
    build({{1111, 1072, 1114, 1115}}, 4);
    // The lock first, then its right arm, then its left one.
    EXPECT_EQ(board.unlockAt(1), (std::vector<int>{1, 2, 3, 0}));
    for (int k : {0, 1, 2, 3}) {
        EXPECT_EQ(cell(k)->m_chainState, 0) << k;
        EXPECT_EQ(cell(k)->m_filterType, FILTER_SAME_COLOUR) << k;
    }
    EXPECT_EQ(cell(0)->state, 1);
    EXPECT_EQ(cell(1)->state, 2);
    EXPECT_EQ(cell(3)->state, 5);
}

TEST_F(BoardModelTest, ARandomColourCellMatchesTheColourItShowsNow) {
    build({{30}}, 4);
    cell(0)->m_colourCycle = {1, 2, 3, 5};
    cell(0)->m_colourIndex = 1;
    cell(0)->m_currentColour = 2;
    EXPECT_TRUE(board.passes(30, 2, FILTER_SAME_COLOUR, 0));
    EXPECT_FALSE(board.passes(30, 3, FILTER_SAME_COLOUR, 0));
    cell(0)->changeRandomColor();
    EXPECT_TRUE(board.passes(30, 3, FILTER_SAME_COLOUR, 0));
    cell(0)->m_colourIndex = 3;
    cell(0)->changeRandomColor();
    EXPECT_EQ(cell(0)->m_currentColour, 1);
}

TEST_F(BoardModelTest, QueriesCountDrawAndListTheCellsAFilterPasses) {
    // The 5 at column 0 of row 1 lies half a cell from the edge, inside the
    // inner area; the 6 at column 11 of row 1 sits on the right edge, outside.
    build({{3, 1, 3, 13}, {5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 6}}, 4);
    EXPECT_EQ(board.countMatching(FILTER_PLAIN_COLOUR), 5);
    EXPECT_EQ(board.countMatching(FILTER_ANY), 6);
    EXPECT_EQ(board.codesMatching(FILTER_PLAIN_COLOUR, false), (std::vector<int>{3, 1, 5}));
    EXPECT_EQ(board.codesMatching(FILTER_PLAIN_COLOUR, true), (std::vector<int>{3, 1, 5, 6}));
    std::vector<int> occupied{99};
    board.appendOccupiedKeys(occupied);
    EXPECT_EQ(occupied, (std::vector<int>{99, 0, 1, 2, 3, key(1, 0), key(1, 11)}));
    EXPECT_TRUE(board.holdsCode(5));
    EXPECT_FALSE(board.holdsCode(6));  // only its half cell past the edge
    EXPECT_FALSE(board.holdsCode(2));
    EXPECT_TRUE(board.holdsCode(BUBBLE_RANDOM_COLOUR));

    // The draw takes the m-th matching cell in key order, m from the stream.
    srand48(11);
    const long draw = lrand48();
    srand48(11);
    const int plain[] = {0, 1, 2, key(1, 0), key(1, 11)};
    EXPECT_EQ(board.randomKeyMatching(FILTER_PLAIN_COLOUR), plain[draw % 5]);
    EXPECT_EQ(board.randomKeyMatching(FILTER_COLOUR_CHANGER), -1);
}

TEST_F(BoardModelTest, ALandedShotSnapsIntoTheNearestFreeCell) {
    build({{1, 1}}, 4);
    BubbleCell shot;
    shot.m_position = cell(key(1, 0))->m_staticPosition + gb::Vec2{3.f, -2.f};
    EXPECT_EQ(board.snapKeyFor(shot), key(1, 0));
    // Off the top row it takes the nearest free cell of the highest free row.
    shot.m_hitCeiling = true;
    shot.m_position = cell(key(3, 5))->m_staticPosition;
    EXPECT_EQ(board.snapKeyFor(shot), key(0, 5));
    // The half cell past the right edge takes no shot.
    shot.m_hitCeiling = false;
    shot.m_position = cell(key(1, 11))->m_staticPosition;
    EXPECT_NE(board.snapKeyFor(shot), key(1, 11));
    // A full board has no cell for it.
    for (int k = 0; k < board.heldCells(); ++k) setCode(k, 4);
    EXPECT_EQ(board.snapKeyFor(shot), -1);
}

// A shot that reached the ceiling takes a free cell of the highest row that
// has one, on every screen height and however far the board has scrolled:
// the top row stands at the screen's height less 99 before any scroll.
TEST_F(BoardModelTest, AShotAtTheCeilingTakesTheTopRowOnEveryScreen) {
    struct Case {
        float screenHeight;
        float scrolled;  // how far the board has risen
        int fullRows;    // rows above the gap's row that are full
    } cases[] = {
        {800.f, 0.f, 0},  {640.f, 0.f, 0},   {600.f, 0.f, 0},
        {1040.f, 0.f, 0}, {640.f, 300.f, 0}, {800.f, 0.f, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.screenHeight << " scrolled " << c.scrolled
                                        << " full rows " << c.fullRows);
        const float top = c.screenHeight - 75.f;
        ASSERT_TRUE(board.setSize(gb::Rect{{0.f, 200.f}, {480.f, top - 200.f}}, 40.f, kColumns, 6));
        board.takeAllCells();
        board.setLineCount(6);
        std::vector<std::vector<int>> rows(3, std::vector<int>(kColumns, 2));
        rows[c.fullRows][5] = 0;
        board.fillFromGrid(rows, 6);
        for (int k = 0; k < board.heldCells(); ++k) cell(k)->m_staticPosition.y += c.scrolled;
        BubbleCell shot;
        shot.m_hitCeiling = true;
        shot.m_position = gb::Vec2{cell(key(0, 5))->m_staticPosition.x + 6.f, top - 17.f};
        EXPECT_EQ(board.snapKeyFor(shot), key(c.fullRows, 5));
    }
}
