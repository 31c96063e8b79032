// How a batch bursts: in order, with its lead and stagger, what it scores,
// recolours and frees, as the model decides before the level plays it.
#include "BoardModel.h"

TEST_F(BoardModelTest, AColumnBatchWaitsForItsLeadThenBurstsEveryFiftiethOfASecond) {
    build({{1, 1, 1}, {1, 1, 1}, {0, 16}}, 4);
    const int column = key(2, 1);
    cell(column)->m_isShot = true;
    const gb::Vec2 home = cell(key(0, 1))->m_staticPosition;
    const TurnResult result = resolveShotAt(column);

    ASSERT_EQ(keysOf(result), (std::vector<int>{column, key(0, 1), key(1, 1)}));
    for (size_t i = 0; i < result.bursts.size(); ++i) {
        const Burst& burst = result.bursts[i];
        EXPECT_FLOAT_EQ(burst.delay, 1.225f + 0.02f * static_cast<float>(i));
        EXPECT_EQ(cell(burst.key)->state, 0);
        EXPECT_EQ(cell(burst.key)->m_mapKey, burst.key);
        EXPECT_EQ(burst.cell->m_mapKey, burst.key);  // the bubble that burst, for the view
    }
    EXPECT_EQ(result.bursts[0].kind, FILTER_COLUMN);
    EXPECT_FLOAT_EQ(result.burstsEnd, 1.225f + 3 * 0.02f);  // the board holds still until then
    EXPECT_EQ(cell(key(0, 1))->m_staticPosition, home);
    EXPECT_TRUE(cell(column)->m_isShot);  // the cell remembers a shot burst there
    // What hung on the column's cells falls with the batch's lead.
    EXPECT_FLOAT_EQ(result.fallDelay, 1.225f);
}

TEST_F(BoardModelTest, AColourChangerTakesTheColourOfTheBubbleBurstingBesideIt) {
    struct Case {
        const char* what;
        std::vector<std::vector<int>> grid;
        int shot, changer, expected;
    } cases[] = {
        {"a red group", {{2, 2, 2, 11}}, 2, 3, 2},
        {"a random-colour bubble gives the colour it shows", {{4, 4, 30, 11}}, 0, 3, 4},
        {"not in a batch with a bomb", {{13, 2, 2, 11}}, 0, 3, 11},
        {"not from a shot bursting alone through a thorn", {{18, 2, 11}}, 1, 2, 11},
    };
    for (const Case& c : cases) {
        build(c.grid, 4);
        for (int k = 0; k < board.heldCells(); ++k)
            if (cell(k)->state == BUBBLE_RANDOM_COLOUR) cell(k)->m_currentColour = 4;
        const TurnResult result = resolveShotAt(c.shot);
        ASSERT_FALSE(result.bursts.empty()) << c.what;
        EXPECT_EQ(cell(c.changer)->state, c.expected) << c.what;
        // The turned changer is handed to the view with the code it had.
        size_t turned = 0;
        for (const Burst& burst : result.bursts) {
            for (const Recolouring& r : burst.recoloured) {
                EXPECT_EQ(r.cell, cell(c.changer)) << c.what;
                EXPECT_EQ(r.oldCode, BUBBLE_COLOUR_CHANGER) << c.what;
                ++turned;
            }
        }
        EXPECT_EQ(turned, c.expected == BUBBLE_COLOUR_CHANGER ? 0u : 1u) << c.what;
    }
}

TEST_F(BoardModelTest, AKeyListedTwiceBurstsOnceAndTakesNoStagger) {
    build({{1, 1, 1}}, 4);
    BatchSetting setting;
    setting.stagger = 0.02f;
    const TurnResult result = turn.burstBatch({0, 1, 1, 2}, setting);
    EXPECT_EQ(keysOf(result), (std::vector<int>{0, 1, 2}));
    EXPECT_FLOAT_EQ(result.burstsEnd, 0.06f);
    for (int k : {0, 1, 2}) EXPECT_EQ(cell(k)->state, 0);
}

TEST_F(BoardModelTest, ABatchScoresFromTwoBubblesOnAndASuperPassFixesTheTurnsPoints) {
    struct Case {
        const char* what;
        std::vector<int> keys;
        bool bonus, superPass;
        int turnScore;
    } cases[] = {
        {"one bubble scores nothing", {0}, false, false, 5},
        {"two colours", {0, 1}, false, false, 5 + 10 + 10},
        {"a cat and a colour at the higher rates", {2, 1}, true, false, 5 + 525 + 25},
        {"a super pass", {0, 1, 2}, false, true, TurnResolver::kSuperPassTurnScore},
    };
    for (const Case& c : cases) {
        build({{1, 1, 51, 1}}, 4);
        BatchSetting setting;
        setting.bonus = c.bonus;
        setting.superPass = c.superPass;
        setting.turnScore = 5;
        const TurnResult result = turn.burstBatch(c.keys, setting);
        EXPECT_EQ(result.turnScore, c.turnScore) << c.what;
        for (const Burst& burst : result.bursts)
            EXPECT_EQ(burst.pointsCount, c.keys.size() >= 2) << c.what;
        const bool catBurst = std::find(c.keys.begin(), c.keys.end(), 2) != c.keys.end();
        EXPECT_EQ(result.catsFreed, catBurst ? 1 : 0) << c.what;
    }
}

TEST_F(BoardModelTest, LandingsOfOneTurnCollectEachKeyOnce) {
    // A six-colour shot lists the bubbles beside it once per colour.
    build({{1, 14, 14, 2}}, 4);
    std::vector<int> turnKeys{7};
    EXPECT_TRUE(turn.collectLanding(2, turnKeys));
    EXPECT_EQ(turnKeys, (std::vector<int>{7, 2, 1, 0, 3}));
    EXPECT_FALSE(turn.collectLanding(key(3, 0), turnKeys));  // an empty cell
    EXPECT_EQ(turnKeys.size(), 5u);
}

TEST_F(BoardModelTest, ASuperPassSetsOffTheSpecialsItCrossedAndLeavesTheLinks) {
    build({{1, 13, 1, 1}, {1112}}, 4);
    std::vector<int> crossed{0, key(1, 0)};
    turn.prepareSuperPass(crossed);
    // The crossed link sets off the bomb beside it, whose area bursts; the
    // link itself stays.
    EXPECT_EQ(sorted(crossed), (std::vector<int>{0, 1, 2, 3}));
}

TEST_F(BoardModelTest, TheGunColourIsGoneOnceItsLastBubblesBurst) {
    build({{}, {0, 4, 4, 4}, {0, 0, 1}}, 4);
    EXPECT_TRUE(board.holdsCode(4));
    std::vector<int> keys;
    ASSERT_TRUE(rules.findBursts(key(1, 3), keys));
    turn.burstBatch(keys, BatchSetting{});
    EXPECT_FALSE(board.holdsCode(4));
    EXPECT_TRUE(board.holdsCode(1));
    EXPECT_TRUE(board.holdsCode(BUBBLE_BOMB));  // specials always play
}

TEST_F(BoardModelTest, TheSpecialPropBlanksOneKindOfSpecial) {
    struct Case {
        int kind;
        int changedKey;  // -1: none
    } cases[] = {{FILTER_REDUCE_MOVES, 0},
                 {FILTER_DEATH, 1},
                 {FILTER_DRAIN, 2},
                 {FILTER_ADD_MOVES, 3},
                 {FILTER_BOMB, -1}};
    for (const Case& c : cases) {
        build({{63, 20, 21, 72, 5}}, 4);
        const std::vector<int> blanked = turn.blankSpecialsOfKind(c.kind);
        const int before[] = {3, 20, 21, 2, 5};
        for (int k = 0; k < 5; ++k) {
            if (k == c.changedKey) {
                EXPECT_EQ(cell(k)->state, BUBBLE_BLANK_SPECIAL) << "kind " << c.kind;
                EXPECT_EQ(cell(k)->m_filterType, FILTER_SAME_COLOUR);
                EXPECT_EQ(blanked, (std::vector<int>{k}));
            } else {
                EXPECT_EQ(cell(k)->state, before[k]) << "kind " << c.kind << " key " << k;
            }
        }
    }
    // A blank special no longer does what it did: it bursts with a shot beside it.
    build({{63, 2}}, 4);
    turn.blankSpecialsOfKind(FILTER_REDUCE_MOVES);
    std::vector<int> list;
    EXPECT_TRUE(rules.findBursts(1, list));
    EXPECT_EQ(list, (std::vector<int>{1, 0}));
}
