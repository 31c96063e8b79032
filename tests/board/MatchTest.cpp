// What a landed shot bursts, decided on the model alone.
#include "BoardModel.h"

// Rows 0 and 2 are unshifted (their diagonals lean left), row 1 is shifted.
TEST_F(BoardModelTest, ALandedShotBurstsWhatItsGroupAndItsSpecialsDecide) {
    // The expected list is compared entry by entry, so order counts, and where the shot bursts its
    // own key comes first. Keys in row 0 equal their column, which is why bare numbers name cells
    // of the top row.
    struct Case {
        const char* what;
        std::vector<std::vector<int>> grid;
        int shot;
        bool bursts;
        // A key may appear more than once: the last case lists key 1 seven times. findBursts
        // leaves such repeats in, and burstBatch bursts a repeated key once.
        std::vector<int> expected;  // in burst order
    } cases[] = {
        {"a lone colour beside one of its colour", {{1, 1}}, 1, false, {}},
        {"three in a row", {{1, 1, 1}}, 2, true, {2, 1, 0}},
        {"a group through the row below", {{1, 1}, {1}}, 1, true, {1, 0, key(1, 0)}},
        {"a chain piece never matches", {{1115, 5, 5}}, 2, false, {}},
        {"a lock head matches its colour, the group stops there",
         {{5, 1015, 5, 5}},
         3,
         true,
         {3, 2, 1}},
        {"a thorn makes a lone shot burst alone", {{18, 1, 1}}, 1, true, {1}},
        {"a thorn beside a group stays", {{18, 1, 1, 1}}, 1, true, {1, 2, 3}},
        {"a blank special bursts with the shot", {{19, 2}}, 1, true, {1, 0}},
        {"blank specials burst along, a death bubble does not",
         {{20, 19, 19, 2}},
         3,
         true,
         {3, 2, 1}},
        {"death bubbles burst along", {{20, 20, 3}}, 2, true, {2, 1, 0}},
        {"a death bubble beside a group too small", {{20, 3, 3}}, 1, true, {1, 0}},
        {"a drain sets off nothing further", {{21, 21, 3}}, 2, true, {2, 1}},
        {"a row shot takes its row",
         {{1, 2}, {3, 15, 0, 4}},
         key(1, 1),
         true,
         {key(1, 1), key(1, 0), key(1, 3)}},
        {"a whirlwind shot takes its neighbours",
         {{1, 2, 3}, {4, 17, 5}},
         key(1, 1),
         true,
         {key(1, 1), key(1, 0), key(1, 2), key(0, 1), key(0, 2)}},
        {"a column from an even row",
         {{1, 1, 1}, {1, 1, 1}, {0, 16}},
         key(2, 1),
         true,
         {key(2, 1), key(0, 1), key(1, 1)}},
        {"a column from an odd row zig-zags",
         {{1, 1, 1}, {1, 1, 1}, {1, 1, 1}, {0, 16}},
         key(3, 1),
         true,
         {key(3, 1), key(0, 2), key(1, 1), key(2, 2)}},
        {"a bomb beside a stone: the stone stays", {{10, 13}}, 1, true, {1}},
        {"a bomb's steps stop at a lock head", {{4, 1015, 13}}, 2, true, {2, 1}},
        {"a colour in an area sets off no death bubble beside it",
         {{20, 1, 1, 13}},
         3,
         true,
         {3, 2, 1}},
        {"a six-colour shot takes every group touching it",
         {{1, 1, 14, 2}, {0, 3}},
         2,
         true,
         {2, 1, 0, 3, key(1, 1)}},
        // A six-colour bubble of the board joins the group of every colour.
        {"a six-colour shot keeps the repeats",
         {{1, 14, 14, 2}},
         2,
         true,
         {2, 1, 0, 1, 3, 1, 1, 1, 1, 1}},
    };
    // The board is built afresh for each case because findBursts also writes to the shot's cell,
    // setting m_noColourSpread.
    for (const Case& c : cases) {
        build(c.grid, 6);
        std::vector<int> list{99};  // whatever was listed before goes
        EXPECT_EQ(rules.findBursts(c.shot, list), c.bursts) << c.what;
        EXPECT_EQ(list, c.expected) << c.what;
    }
}

// Key 5 lies in the top row past the two bubbles. The list starts filled, so finding it empty
// proves that a failed search clears it too.
TEST_F(BoardModelTest, AnEmptyCellBurstsNothingAndClearsTheList) {
    build({{1, 1}}, 4);
    std::vector<int> list{0, 1};
    EXPECT_FALSE(rules.findBursts(5, list));
    EXPECT_TRUE(list.empty());
    // A key outside the board has to be refused before any cell is looked up with it.
    EXPECT_FALSE(rules.findBursts(-1, list));
}

TEST_F(BoardModelTest, OnlyAShotBurstingAloneThroughAThornSpreadsNoColour) {
    // The shot at key 1 makes a group of two, so it bursts through the thorn at key 0 and is
    // marked. The shot at (1, 4) also touches a thorn, but its three 2s burst as a group and it
    // stays unmarked. A colour changer beside a marked shot keeps its code.
    build({{18, 1, 1}, {0, 0, 0, 18, 2, 2, 2}}, 4);
    std::vector<int> list;
    EXPECT_TRUE(rules.findBursts(1, list));
    EXPECT_TRUE(cell(1)->m_noColourSpread);
    EXPECT_TRUE(rules.findBursts(key(1, 4), list));
    EXPECT_FALSE(cell(key(1, 4))->m_noColourSpread);
}

// Row 0 is full; the bomb lands just below it, two steps from the row bubble
// at column 7. The row sets off the whirlwind at its left end, which reaches
// down into row 1. Stones and chain links stay; the lock head bursts.
TEST_F(BoardModelTest, AreasSetOffTheSpecialsInsideThemInAChain) {
    build({{17, 1, 1, 10, 1, 1, 1, 15, 1, 1112, 1015, 1113}, {3, 0, 0, 0, 0, 13}}, 4);
    const int bomb = key(1, 5);
    std::vector<int> list;
    ASSERT_TRUE(rules.findBursts(bomb, list));
    EXPECT_EQ(list.front(), bomb);
    // Sorted, because past the bomb at the front this test does not fix the order in which the
    // chained areas are listed.
    EXPECT_EQ(sorted(list), (std::vector<int>{0, 1, 2, 4, 5, 6, 7, 8, 10, key(1, 0), bomb}));
    // The longest lead in the batch counts, not the sum or the bomb's own: 0.6 for the bomb, 0.9
    // for the row bubble, 1.15 for the whirlwind.
    EXPECT_FLOAT_EQ(rules.burstLead(list), 1.15f);  // the whirlwind's
    EXPECT_FALSE(rules.recoloursChangers(list));

    const TurnResult result = turn.burstBatch(list, BatchSetting{});
    EXPECT_EQ(cell(3)->state, BUBBLE_STONE);
    EXPECT_EQ(cell(9)->state, 1112);  // a link of no lock here stays chained
    EXPECT_EQ(cell(10)->state, 0);
    // The lock head's link is free: a plain colour now.
    EXPECT_EQ(cell(11)->state, 3);
    EXPECT_EQ(cell(11)->m_chainState, 0);
    EXPECT_EQ(cell(11)->m_filterType, FILTER_SAME_COLOUR);
    // The lock burst as a lock, and opened itself and its link.
    const auto lock = std::find_if(result.bursts.begin(), result.bursts.end(),
                                   [](const Burst& b) { return b.key == 10; });
    // Fatal on failure, since the iterator is dereferenced below.
    ASSERT_NE(lock, result.bursts.end());
    EXPECT_EQ(lock->kind, FILTER_CHAIN);
    // The lock comes first, then its link. The lock is compared through the burst's own cell,
    // because cell(10) already reads as empty on the board.
    EXPECT_EQ(lock->unlocked, (std::vector<BubbleCell*>{lock->cell.get(), cell(11)}));
}

// The sizes follow from the shifted rows. A bomb takes 1 + 6 + 12 = 19 cells in the open; in the
// corner three are left in row 0 and two each in rows 1 and 2, making 7. The column bubble in row
// 7 stops at row 1, while from row 2 it has just two rows above it.
TEST_F(BoardModelTest, SpecialAreasOnAFullBoard) {
    const std::vector<int> full(kColumns, 1);
    struct Case {
        const char* what;
        int code, row, column;
        size_t size;
    } cases[] = {
        {"a bomb takes two steps around it", BUBBLE_BOMB, 3, 5, 19},
        {"a bomb in a corner", BUBBLE_BOMB, 0, 0, 7},
        {"a row bubble its row", BUBBLE_ROW, 2, 4, 12},
        {"a column bubble its row and six above", BUBBLE_COLUMN, 7, 3, 7},
        {"a column bubble near the top", BUBBLE_COLUMN, 2, 3, 3},
        {"a whirlwind its neighbours and itself", BUBBLE_WHIRLWIND, 3, 5, 7},
    };
    for (const Case& c : cases) {
        // Every other cell is the same plain colour, so no second special widens the area. The
        // count also shows that a colour caught in an area does not bring its group along, or all
        // 96 cells would burst.
        build(std::vector<std::vector<int>>(8, full), 4);
        const int k = key(c.row, c.column);
        setCode(k, c.code);
        std::vector<int> list;
        ASSERT_TRUE(rules.findBursts(k, list)) << c.what;
        EXPECT_EQ(list.size(), c.size) << c.what;
    }
}

TEST_F(BoardModelTest, ARandomColourBubbleJoinsOnlyWhileItShowsTheColour) {
    build({{2, 30, 2}}, 4);
    BubbleCell* random = cell(1);
    random->m_colourCycle = {1, 2, 3, 5};
    // The index and the shown colour must agree: entry 1 of the cycle is 2. The step then moves to
    // entry 2, which is 3.
    random->m_colourIndex = 1;
    random->m_currentColour = 2;
    std::vector<int> list;
    EXPECT_TRUE(rules.findBursts(2, list));
    EXPECT_EQ(list, (std::vector<int>{2, 1, 0}));

    // The turn ends: it shows the next colour of its cycle, and no longer joins.
    EXPECT_EQ(turn.stepRandomColours(), (std::vector<int>{1}));
    EXPECT_EQ(random->m_currentColour, 3);
    // findBursts merely lists keys, so the three bubbles are still on the board. With the middle
    // one showing 3, the shot is a group of one.
    EXPECT_FALSE(rules.findBursts(2, list));
}

// With an empty cycle there is no next colour to take, so the step must pass the bubble over and
// leave its key out of the returned list.
TEST_F(BoardModelTest, ARandomColourBubbleWithoutItsCycleStaysAsItIs) {
    build({{30}}, 4);
    EXPECT_TRUE(turn.stepRandomColours().empty());
    EXPECT_EQ(cell(0)->m_currentColour, 0);
}

TEST_F(BoardModelTest, ListTests) {
    // One bubble of each sort, so that keys 0 to 11 pick them out in the table below; row 1 holds
    // the chain pieces for the dropping checks at the end.
    build({{13, 15, 16, 17, 19, 20, 21, 14, 18, 30, 1, 10}, {1111, 1110, 1139}}, 4);
    struct Case {
        std::vector<int> keys;
        float lead;
        bool triggers, recolours;
    } cases[] = {
        {{}, 0.f, false, true},       {{10, 11}, 0.f, false, true},
        {{0, 10}, 0.6f, true, false}, {{1, 0}, 0.9f, true, false},
        {{3, 1}, 1.15f, true, false}, {{0, 2, 3}, 1.225f, true, false},
        {{4}, 0.f, true, true},       {{5}, 0.f, true, true},
        {{6}, 0.f, true, true},       {{7, 8, 9}, 0.f, false, true},
    };
    // A batch waits for its slowest special: {1, 0} gives 0.9, not 0.6. The blank special, death
    // bubble and drain count as triggering yet have no lead and still let changers recolour; a
    // bomb, row, column or whirlwind bubble prevents it.
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(rules.burstLead(c.keys), c.lead);
        EXPECT_EQ(rules.holdsTriggeringSpecial(c.keys), c.triggers);
        EXPECT_EQ(rules.recoloursChangers(c.keys), c.recolours);
    }

    std::vector<int> keys{8, 10, 8, key(1, 0), key(1, 1), key(1, 2), 11};
    // Both entries of key 8 go in one call, so the second call finds no thorn and returns false.
    // The keys that remain keep their order.
    EXPECT_TRUE(rules.dropCode(keys, BUBBLE_THORN));
    EXPECT_FALSE(rules.dropCode(keys, BUBBLE_THORN));
    rules.dropLinkedPieces(keys);
    EXPECT_EQ(keys, (std::vector<int>{10, key(1, 1), 11}));  // 1110 is no linked piece
}
