/*
 * Checks the plain functions that give bubble codes their meaning, with integers in and results
 * out, so no board has to be built. Tables of cases drive checkBubbleState, filterTypeFor and
 * decodeLevelCode, while the last test walks kAreaSpecials itself and holds the lookups and
 * filterTypeFor to it. The tests share no changing state and can run in any order.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "board/BubbleCodes.h"

namespace {

// Listed by hand, with a gap from 1015 to 1025. A filter value added elsewhere is not covered by
// the sweep over reference codes until it is added here too.
const int kAllFilters[] = {1000, 1001, 1002, 1003, 1004, 1005, 1006, 1007, 1008, 1009, 1010,
                           1011, 1012, 1013, 1014, 1026, 1027, 1028, 1029, 1030, 1031, 1032};

struct StateCase {
    // `a` is the code being tested and `b` the reference it is held against. `shown` is the colour
    // a random-colour bubble displays at the moment: code 30 against 3 passes FILTER_SAME_COLOUR
    // when `shown` is 3 and fails when it is 2.
    int a, b, filter, shown;
    bool expected;
};

}  // namespace

TEST(CheckState, EveryFilterAgainstItsRule) {
    // Passing and failing rows sit close together to pin the edges of a rule. FILTER_CHAIN accepts
    // 1011 and 1139 but refuses 1010 and 1140, so both ends of the range are inclusive.
    // FILTER_PASS_THROUGH can be met from either side, by `a` = 8 or by `b` = 12, and those same
    // pairings fail FILTER_BLOCKING.
    const StateCase cases[] = {
        {3, 3, FILTER_SAME_COLOUR, 0, true},
        {4, 3, FILTER_SAME_COLOUR, 0, false},
        {14, 3, FILTER_SAME_COLOUR, 0, true},
        {30, 3, FILTER_SAME_COLOUR, 3, true},
        {30, 3, FILTER_SAME_COLOUR, 2, false},
        {7, 0, FILTER_COLOUR_OR_SHOT_SPECIAL, 0, true},
        {12, 0, FILTER_COLOUR_OR_SHOT_SPECIAL, 0, true},
        {13, 0, FILTER_COLOUR_OR_SHOT_SPECIAL, 0, true},
        {14, 0, FILTER_COLOUR_OR_SHOT_SPECIAL, 0, true},
        {8, 0, FILTER_COLOUR_OR_SHOT_SPECIAL, 0, false},
        {15, 0, FILTER_COLOUR_OR_SHOT_SPECIAL, 0, false},
        {8, 1, FILTER_PASS_THROUGH, 0, true},
        {2, 12, FILTER_PASS_THROUGH, 0, true},
        {2, 1, FILTER_PASS_THROUGH, 0, false},
        {1, 0, FILTER_ANY, 0, true},
        {0, 0, FILTER_ANY, 0, false},
        {5, 1, FILTER_BLOCKING, 0, true},
        {8, 1, FILTER_BLOCKING, 0, false},
        {5, 12, FILTER_BLOCKING, 0, false},
        {0, 1, FILTER_BLOCKING, 0, false},
        {7, 14, FILTER_SIX_COLOUR, 0, true},
        {8, 14, FILTER_SIX_COLOUR, 0, false},
        {7, 13, FILTER_SIX_COLOUR, 0, false},
        {1100, 13, FILTER_BOMB, 0, true},
        {0, 13, FILTER_BOMB, 0, false},
        {3, 1, FILTER_BOMB, 0, false},
        {11, 0, FILTER_COLOUR_CHANGER, 0, true},
        {1, 0, FILTER_COLOUR_CHANGER, 0, false},
        {1, 0, FILTER_PLAIN_COLOUR, 0, true},
        {7, 0, FILTER_PLAIN_COLOUR, 0, true},
        {8, 0, FILTER_PLAIN_COLOUR, 0, false},
        {0, 0, FILTER_PLAIN_COLOUR, 0, false},
        {0, 0, FILTER_EVERY_CELL, 0, true},
        {19, 19, FILTER_SPECIAL_TRIGGER, 0, true},
        {20, 19, FILTER_SPECIAL_TRIGGER, 0, false},
        {20, 20, FILTER_SPECIAL_TRIGGER, 0, true},
        {13, 20, FILTER_SPECIAL_TRIGGER, 0, false},
        {13, 1, FILTER_SPECIAL_TRIGGER, 0, true},
        {12, 1, FILTER_SPECIAL_TRIGGER, 0, false},
        {18, 7, FILTER_THORN, 0, true},
        {18, 8, FILTER_THORN, 0, false},
        {1011, 0, FILTER_CHAIN, 0, true},
        {1139, 0, FILTER_CHAIN, 0, true},
        {1140, 0, FILTER_CHAIN, 0, false},
        {1010, 0, FILTER_CHAIN, 0, false},
    };
    for (const StateCase& c : cases) {
        EXPECT_EQ(checkBubbleState(c.a, c.b, c.filter, c.shown), c.expected)
            << "a=" << c.a << " b=" << c.b << " filter=" << c.filter;
    }
    // Kinds that are never filters in their own right.
    for (int filter : {1011, 1012, 1013, 1026, 1028, 1029, 1030, 1031, 1032}) {
        // The same number serves as code, reference and shown colour, so even a perfect match must
        // not let these filters pass.
        for (int a : {1, 13, 15, 16, 17, 30}) {
            EXPECT_FALSE(checkBubbleState(a, a, filter, a)) << filter;
        }
    }
}

// The reference outranks the filter's own rule: 18 passes FILTER_THORN against 7 in the table
// above, but is expected to fail it here against 18.
TEST(CheckState, StoneThornAndDrainReferencesMatchOnlyUnderAny) {
    for (int reference : {10, 18, 21}) {
        for (int filter : kAllFilters) {
            for (int a : {0, 1, 7, 8, 10, 13, 14, 18, 19, 20, 21, 30, 1105}) {
                // The expectation is a formula because the sweep is too large for a table: 3
                // references, 22 filters and 13 codes make 858 checks. An empty cell, code 0,
                // fails even under FILTER_ANY.
                const bool expected = filter == FILTER_ANY && a > 0;
                EXPECT_EQ(checkBubbleState(a, reference, filter, 1), expected)
                    << "a=" << a << " b=" << reference << " filter=" << filter;
            }
        }
    }
}

TEST(BubbleKind, FirstMatchingMarkingWins) {
    struct Case {
        // The markings stand in order of precedence, with 0 for one that is absent; `state`
        // decides only when none applies. In the first row lock 1015 beats 61, while in the second
        // 1105 does not count as a lock, so 61 wins. States without a kind of their own, such as
        // 10 and 19, fall back to FILTER_SAME_COLOUR.
        int state, chain, reduce, add, energy;
        BUBBLE_FILTER_TYPE expected;
    } cases[] = {
        {5, 1015, 61, 0, 0, FILTER_CHAIN},
        {5, 1105, 61, 71, 0, FILTER_REDUCE_MOVES},  // a chain piece is not a lock
        {5, 0, 0, 71, 81, FILTER_ADD_MOVES},
        {5, 0, 0, 0, 81, FILTER_ADD_ENERGY},
        {3, 0, 0, 0, 0, FILTER_SAME_COLOUR},
        {8, 0, 0, 0, 0, FILTER_PASS_THROUGH},
        {12, 0, 0, 0, 0, FILTER_PASS_THROUGH},
        {11, 0, 0, 0, 0, FILTER_COLOUR_CHANGER},
        {13, 0, 0, 0, 0, FILTER_BOMB},
        {14, 0, 0, 0, 0, FILTER_SIX_COLOUR},
        {15, 0, 0, 0, 0, FILTER_ROW},
        {16, 0, 0, 0, 0, FILTER_COLUMN},
        {17, 0, 0, 0, 0, FILTER_WHIRLWIND},
        {18, 0, 0, 0, 0, FILTER_THORN},
        {20, 0, 0, 0, 0, FILTER_DEATH},
        {21, 0, 0, 0, 0, FILTER_DRAIN},
        {30, 0, 0, 0, 0, FILTER_RANDOM_COLOUR},
        {10, 0, 0, 0, 0, FILTER_SAME_COLOUR},
        {19, 0, 0, 0, 0, FILTER_SAME_COLOUR},
        {1125, 1125, 0, 0, 0, FILTER_SAME_COLOUR},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(filterTypeFor(c.state, c.chain, c.reduce, c.add, c.energy), c.expected)
            << "state=" << c.state << " chain=" << c.chain;
    }
}

TEST(LevelCode, DecodesEveryRange) {
    struct Case {
        // A marked code is split: 63 gives state 3 and keeps 63 in `reduce`, and lock 1074 gives
        // state 4. A chain piece differs, as 1105 stays whole in `state` and only its sprite
        // becomes 5. Code 50 lies just outside the cat range and passes through unchanged.
        int code, state, chain, reduce, add, energy, sprite;
        bool cat;
        const char* overlay;
    } cases[] = {
        {0, 0, 0, 0, 0, 0, 0, false, nullptr},
        {-4, 0, 0, 0, 0, 0, 0, false, nullptr},
        {30, 30, 0, 0, 0, 0, 30, false, "random_bubble.png"},
        {55, 5, 0, 0, 0, 0, 5, true, nullptr},
        {63, 3, 0, 63, 0, 0, 3, false, "reduce_moves.png"},
        {72, 2, 0, 0, 72, 0, 2, false, "add_moves.png"},
        {89, 9, 0, 0, 0, 89, 9, false, "add_energy.png"},
        {1074, 4, 1074, 0, 0, 0, 4, false, nullptr},
        {1105, 1105, 1105, 0, 0, 0, 5, false, nullptr},
        {1132, 1132, 1132, 0, 0, 0, 2, false, nullptr},
        {13, 13, 0, 0, 0, 0, 13, false, nullptr},
        {50, 50, 0, 0, 0, 0, 50, false, nullptr},
    };
    for (const Case& c : cases) {
        const LevelCell cell = decodeLevelCode(c.code);
        // Adds the level code to each failure in this round, since the expectations below print no
        // message of their own.
        SCOPED_TRACE(c.code);
        EXPECT_EQ(cell.state, c.state);
        EXPECT_EQ(cell.chainState, c.chain);
        EXPECT_EQ(cell.reduceMovesState, c.reduce);
        EXPECT_EQ(cell.addMovesState, c.add);
        EXPECT_EQ(cell.addEnergyState, c.energy);
        EXPECT_EQ(cell.spriteNumber, c.sprite);
        EXPECT_EQ(cell.hasCat, c.cat);
        if (c.overlay) {
            ASSERT_NE(cell.overlay, nullptr);
            // Compares the characters, as equal literals from different source files need not
            // share an address.
            EXPECT_STREQ(cell.overlay, c.overlay);
        } else {
            EXPECT_EQ(cell.overlay, nullptr);
        }
    }
}

TEST(AreaSpecials, EachCodeIsFoundByItsCodeAndByTheKindItsBubbleHas) {
    for (const AreaSpecial& special : kAreaSpecials) {
        // Compares addresses, so both lookups must return the entry inside kAreaSpecials and not a
        // copy. Two entries with the same code or kind would fail, because a lookup can return
        // only one of them.
        EXPECT_EQ(areaSpecialOfCode(special.code), &special) << special.code;
        // Ties the table to filterTypeFor: a new entry also needs its code mapped to the same kind
        // there.
        EXPECT_EQ(filterTypeFor(special.code, 0, 0, 0, 0), special.kind) << special.code;
        EXPECT_EQ(areaSpecialOfKind(special.kind), &special) << special.code;
        EXPECT_TRUE(isTriggeringSpecial(special.code)) << special.code;
    }
    // Having a special kind is not enough: 14 maps to FILTER_SIX_COLOUR and 20 to FILTER_DEATH,
    // yet neither has an entry, which the lookup reports as nullptr.
    for (int code : {0, 1, 12, 14, 18, 19, 20, 21, 30}) EXPECT_EQ(areaSpecialOfCode(code), nullptr);
    EXPECT_EQ(areaSpecialOfKind(FILTER_SAME_COLOUR), nullptr);
}
