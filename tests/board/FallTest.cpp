// What falls once a batch has burst, and what its fall is worth.
#include "BoardModel.h"

// Row 1 is shifted: (1, c) touches (0, c) and (0, c + 1) above it; row 2
// is not: (2, c) touches (1, c - 1) and (1, c).
TEST_F(BoardModelTest, WhatNoLongerHangsFromTheTopRowFalls) {
    struct Case {
        const char* what;
        std::vector<std::vector<int>> grid;
        std::vector<int> bursting;  // keys still waiting to burst
        std::vector<int> expected;
    } cases[] = {
        {"a hanging board", {{1, 1}, {2}, {0, 3}}, {}, {}},
        {"islands, the highest key first", {{1}, {}, {3, 0, 0, 4}}, {}, {key(2, 3), key(2, 0)}},
        {"a bubble on a chain link that hangs from the top row", {{2}, {1112}, {0, 3}}, {}, {}},
        {"a bubble on a lock head", {{2}, {1015}, {0, 3}}, {}, {}},
        {"a top-row bubble about to burst holds nothing", {{1}, {2}}, {0}, {key(1, 0)}},
        {"an empty board", {{}}, {}, {}},
    };
    for (const Case& c : cases) {
        build(c.grid, 4);
        std::vector<int> dropped;
        rules.findFalling(c.bursting, dropped);
        EXPECT_EQ(dropped, c.expected) << c.what;
        // Finding again adds nothing twice.
        rules.findFalling(c.bursting, dropped);
        EXPECT_EQ(dropped, c.expected) << c.what;
    }
}

TEST_F(BoardModelTest, ABubbleHangingOnlyThroughABurstFallsAfterIt) {
    // The 4 below hangs on the end of the group of 1s only; the 5 stays.
    build({{5, 1, 1, 1}, {0, 0, 0, 4}}, 4);
    const TurnResult result = resolveShotAt(3);
    EXPECT_EQ(keysOf(result), (std::vector<int>{3, 2, 1}));
    EXPECT_EQ(fallenKeysOf(result), (std::vector<int>{key(1, 3)}));
    EXPECT_EQ(cell(0)->state, 5);
}

TEST_F(BoardModelTest, DroppedBubblesLeaveEmptyCellsAndScoreAsWhatFell) {
    // A cat on one of them is worth 500 more.
    build({{1}, {}, {0, 2, 52, 2, 2}}, 4);
    const gb::Vec2 home = cell(key(2, 3))->m_staticPosition;
    std::vector<int> keys;
    rules.findFalling({}, keys);
    ASSERT_EQ(keys, (std::vector<int>{key(2, 4), key(2, 3), key(2, 2), key(2, 1)}));

    TurnResult result;
    result.turnScore = 7;
    turn.dropKeys(keys, 0.3f, false, result);
    EXPECT_EQ(result.turnScore, 7 + 20 + 20 + 520 + 20);
    EXPECT_EQ(result.catsFreed, 1);
    EXPECT_FLOAT_EQ(result.fallDelay, 0.3f);
    ASSERT_EQ(result.falls.size(), 4u);
    for (size_t i = 0; i < keys.size(); ++i) {
        const Fall& fall = result.falls[i];
        EXPECT_EQ(fall.key, keys[i]);
        EXPECT_EQ(fall.cell->m_mapKey, keys[i]);  // the bubble that fell, out of the board
        EXPECT_EQ(fall.freesCat, keys[i] == key(2, 2));
        // Their cats follow one another from the fall's start.
        EXPECT_FLOAT_EQ(fall.catDelay, 0.3f + 0.1f * static_cast<float>(i));
        const BubbleCell* left = cell(keys[i]);
        EXPECT_EQ(left->state, 0);
        EXPECT_EQ(left->m_mapKey, keys[i]);
        EXPECT_EQ(left->m_position, (gb::Vec2{0.f, 0.f}));
    }
    EXPECT_EQ(cell(key(2, 3))->m_staticPosition, home);
    EXPECT_EQ(cell(0)->state, 1);
}

TEST_F(BoardModelTest, AnEmptyOrSpentDropChangesNothing) {
    build({{1}, {}, {2}}, 4);
    TurnResult result;
    result.turnScore = 12;
    turn.dropKeys({}, 0.f, false, result);
    turn.dropKeys({key(1, 0)}, 0.f, false, result);  // an empty cell has nothing to drop
    EXPECT_EQ(result.turnScore, 12);
    EXPECT_TRUE(result.falls.empty());
    EXPECT_EQ(cell(key(2, 0))->state, 2);
}

TEST_F(BoardModelTest, CatsOfABigDropAreReleasedOverFourTenthsOfASecond) {
    struct Case {
        int dropped;
        float stagger;
    } cases[] = {{1, 0.1f}, {3, 0.1f}, {4, 0.1f}, {5, 0.08f}, {8, 0.05f}};
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(TurnResolver::catReleaseStagger(c.dropped), c.stagger) << c.dropped;
    }
}
