// What each bubble is worth bursting or falling, and how a batch counts.
#include "BoardModel.h"

TEST_F(BoardModelTest, EveryBubbleIsWorthItsPointsBurstingOrFalling) {
    // A colour, a six-colour, a colour with a cat, the four 50-point
    // specials and two others (a bomb and a stone).
    build({{1, 14, 51, 30, 11, 18, 19, 13, 10}}, 4);
    struct Case {
        int key;
        int burst, fall, bonusBurst, bonusFall;
    } cases[] = {
        {0, 10, 20, 25, 50}, {1, 10, 20, 25, 50}, {2, 510, 520, 525, 550},
        {3, 50, 50, 50, 50}, {4, 50, 50, 50, 50}, {5, 50, 50, 50, 50},
        {6, 50, 50, 50, 50}, {7, 25, 50, 25, 50}, {8, 25, 50, 25, 50},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(rules.burstPoints(c.key, false), c.burst) << c.key;
        EXPECT_EQ(rules.fallPoints(c.key, false), c.fall) << c.key;
        EXPECT_EQ(rules.burstPoints(c.key, true), c.bonusBurst) << c.key;
        EXPECT_EQ(rules.fallPoints(c.key, true), c.bonusFall) << c.key;
    }
    // Counted by kind, added to what was counted: the blank special (19) is
    // no special here.
    BatchCounts counts{1, 0, 0, 0};
    rules.countBatch({0, 1, 2, 3, 4, 5, 6, 7, 8}, counts);
    EXPECT_EQ(counts.colour, 1 + 3);
    EXPECT_EQ(counts.special, 3);
    EXPECT_EQ(counts.cat, 1);
    EXPECT_EQ(counts.other, 3);
}
