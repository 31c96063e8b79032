// The level check: which records play, and the words it refuses the others with.
#include <climits>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "profile/LevelCheck.h"

namespace {

// Must equal the length of the rows in playableLevel(), which are written out by hand with four
// cells. The board of ten columns further down passes its own width instead.
constexpr int kColumns = 4;

// A small level that plays: one cat under two rows of colours.
LevelData playableLevel() {
    // The baseline has to be free of faults, because the table below spoils one thing and expects
    // one fault. Its parts depend on each other: totalLineNum is 3 because targetGrids has three
    // rows, and the 51 in the last row is the only cat, so overwriting that cell leaves a level
    // without one.
    LevelData level;
    level.targetbubble = 20;
    level.totalLineNum = 3;
    level.level_star1 = 100;
    level.level_star2 = 200;
    level.level_star3 = 300;
    level.coin_star1 = 10;
    level.coin_star2 = 20;
    level.coin_star3 = 30;
    level.forcedFirstBubble = 2;
    level.targetGrids = {{1, 2, 3, 4}, {1, 2, 3, 4}, {0, 51, 0, 0}};
    return level;
}

// Puts one "field: reason" line per fault into a failure message, so a wrong count shows which
// faults were found.
std::string describe(const std::vector<LevelFault>& faults) {
    std::string text;
    for (const LevelFault& f : faults) text += f.field + ": " + f.reason + "\n";
    return text;
}

// One way to spoil the baseline. spoil is a plain function pointer, so its lambda can capture
// nothing. An empty reason is found in any string, which means such a row checks the field name
// alone.
struct Case {
    const char* name;
    void (*spoil)(LevelData&);
    const char* field;   // the one refused field
    const char* reason;  // a piece of its reason
};

}  // namespace

TEST(LevelCheck, ASoundLevelHasNoFault) {
    EXPECT_TRUE(LevelCheck(kColumns).faultsOf(playableLevel()).empty())
        << describe(LevelCheck(kColumns).faultsOf(playableLevel()));
}

// Each of these once crashed, hung, overflowed or played as a free win; each
// is refused alone, with its field named.
TEST(LevelCheck, EachUnplayableValueIsRefusedWithItsField) {
    // Rows and columns in the expected reasons count from 1, while the grid indexes count from 0:
    // the piece written to targetGrids[1][2] is reported at row 2, column 3.
    const Case cases[] = {
        {"special prop past the four", [](LevelData& l) { l.specialType = 4; }, "specialType",
         "outside 0..3"},
        {"negative special prop", [](LevelData& l) { l.specialType = -1; }, "specialType", ""},
        {"moves of INT_MAX", [](LevelData& l) { l.targetbubble = INT_MAX; }, "targetbubble", ""},
        {"moves of -INT_MAX", [](LevelData& l) { l.targetbubble = -INT_MAX; }, "targetbubble", ""},
        {"one move: an empty cannon", [](LevelData& l) { l.targetbubble = 1; }, "targetbubble",
         "outside 2..200"},
        {"negative moves", [](LevelData& l) { l.targetbubble = -5; }, "targetbubble", ""},
        {"rows of INT_MAX", [](LevelData& l) { l.totalLineNum = INT_MAX; }, "totalLineNum", ""},
        {"rows of -INT_MAX", [](LevelData& l) { l.totalLineNum = -INT_MAX; }, "totalLineNum", ""},
        {"gold that overflows a win", [](LevelData& l) { l.coin_star3 = 21474837; }, "coin_star3",
         ""},
        {"gold taken by a win", [](LevelData& l) { l.coin_star1 = -10; }, "coin_star1", ""},
        {"negative star threshold", [](LevelData& l) { l.level_star2 = -1; }, "level_star2", ""},
        {"forced -5", [](LevelData& l) { l.forcedFirstBubble = -5; }, "forcedFirstBubble",
         "no bubble the cannon can hold"},
        {"forced 999", [](LevelData& l) { l.forcedSecondBubble = 999; }, "forcedSecondBubble", ""},
        {"forced lock", [](LevelData& l) { l.forcedFirstBubble = 1013; }, "forcedFirstBubble", ""},
        {"fill past full", [](LevelData& l) { l.horzFill = 1.5f; }, "horzFill", ""},
        {"fill not a number", [](LevelData& l) { l.fireFill = NAN; }, "fireFill", ""},
        {"no cat: won at once", [](LevelData& l) { l.targetGrids[2][1] = 1; }, "targetGrids",
         "has no cat"},
        {"no grid at all",
         [](LevelData& l) {
             // One row is an allowed count, so the only complaint is that the grid has 0 rows
             // instead of 1. An empty grid has no cat either, but the single fault expected below
             // means that is not reported as well.
             l.totalLineNum = 1;
             l.targetGrids.clear();
         },
         "targetGrids", "has 0 rows, not 1"},
        {"a short row", [](LevelData& l) { l.targetGrids[1].pop_back(); }, "targetGrids",
         "row 2 has 3 cells, not 4"},
        {"a code that is no bubble", [](LevelData& l) { l.targetGrids[0][3] = 9; }, "targetGrids",
         "row 1, column 4 holds 9"},
        {"a lock of no colour", [](LevelData& l) { l.targetGrids[0][0] = 1010; }, "targetGrids",
         "holds 1010"},
        {"a right arm off the board", [](LevelData& l) { l.targetGrids[0][3] = 1011; },
         "targetGrids", "the lock at row 1, column 4 has an arm off the board"},
        {"an up arm off the top", [](LevelData& l) { l.targetGrids[0][1] = 1031; }, "targetGrids",
         "has an arm off the board"},
        {"a chain piece with no lock", [](LevelData& l) { l.targetGrids[1][2] = 1112; },
         "targetGrids", "the chain piece at row 2, column 3 hangs from no lock"},
        {"a piece beside a lock of another line",
         [](LevelData& l) {
             // Being next to the lock is not enough to be held. The arm of 1011 does reach the
             // second cell, but it carries pieces 1111 to 1117, and 1122 belongs to the line of
             // 1121 to 1127, so that piece counts as loose.
             l.targetGrids[1][0] = 1011;  // arm to the right, along pieces 111c
             l.targetGrids[1][1] = 1122;  // a piece of the up-right line
         },
         "targetGrids", "the chain piece at row 2, column 2 hangs from no lock"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // A fresh copy for each row, so that one row's damage does not add a second fault to the
        // next.
        LevelData level = playableLevel();
        k.spoil(level);
        const std::vector<LevelFault> faults = LevelCheck(kColumns).faultsOf(level);
        // One bad value must give one fault, with no follow-on complaints about fields that depend
        // on it. The check is fatal because faults[0] is read next.
        ASSERT_EQ(faults.size(), 1u) << describe(faults);
        EXPECT_EQ(faults[0].field, k.field);
        EXPECT_NE(faults[0].reason.find(k.reason), std::string::npos) << faults[0].reason;
    }
}

TEST(LevelCheck, ABoardPastTheCellCapIsRefusedBeforeItsGridIsWalked) {
    // 100 rows and 200 moves of 10 columns: 3000 cells where the shipped
    // levels have at most 600.
    LevelData level = playableLevel();
    // Both values sit exactly on their own limits, so neither is refused by itself. Only together
    // are they too large: 100 + 200 = 300 rows.
    level.totalLineNum = LevelCheck::kMaxGridRows;
    level.targetbubble = LevelCheck::kMaxMoves;
    // The grid is sound in itself, with the stated number of rows, ten cells in each and a cat in
    // every cell. The size of the board is then the only thing left to refuse.
    level.targetGrids.assign(LevelCheck::kMaxGridRows, std::vector<int>(10, 51));
    const std::vector<LevelFault> faults = LevelCheck(10).faultsOf(level);
    ASSERT_EQ(faults.size(), 1u) << describe(faults);
    EXPECT_EQ(faults[0].field, "totalLineNum");
    EXPECT_NE(faults[0].reason.find("300 rows of 10 cells make more than 2048"), std::string::npos)
        << faults[0].reason;
    // Only the move count changes. 1400 cells are under the cap of 2048 and the same grid now
    // passes, which shows that the cap was the sole reason for the refusal.
    level.targetbubble = 40;  // 140 rows: 1400 cells
    EXPECT_TRUE(LevelCheck(10).faultsOf(level).empty()) << describe(LevelCheck(10).faultsOf(level));
}

TEST(LevelCheck, LocksHoldTheirChainsAndLinelessPiecesNeedNone) {
    // Starts from the sound level and replaces all three rows, keeping a 51 in the last one so
    // that the level still has its cat. The lock 1071 holds both 1111 and 1112, so a piece's last
    // digit need not match its lock's.
    LevelData level = playableLevel();
    // A right-and-left lock in the middle of row 1 holds a piece on each side;
    // a down-left lock in row 2 (shifted) holds the piece below it.
    level.targetGrids[0] = {1111, 1071, 1112, 3};
    // Row 2 is shifted to the right, so the cell down and to the left of column 2 is column 2 of
    // row 3, where the 1122 sits. That piece is of the up-right line, which the down-left arm
    // follows in the other direction.
    level.targetGrids[1] = {2, 1062, 3, 1105};  // 1105: a piece of no line
    level.targetGrids[2] = {0, 1122, 51, 0};
    EXPECT_TRUE(LevelCheck(kColumns).faultsOf(level).empty())
        << describe(LevelCheck(kColumns).faultsOf(level));
}

TEST(LevelCheck, EveryFaultOfOneLevelIsListed) {
    LevelData level = playableLevel();
    level.specialType = 7;
    level.coin_star2 = -1;
    level.forcedSecondBubble = 40;
    // fieldFaults looks at the plain fields and gridFaults at the cells. The checks below also fix
    // the order in which faults are listed, so reordering the checks in LevelCheck breaks this
    // test.
    const std::vector<LevelFault> fields = LevelCheck(kColumns).fieldFaults(level);
    ASSERT_EQ(fields.size(), 3u) << describe(fields);
    EXPECT_EQ(fields[0].field, "specialType");
    EXPECT_EQ(fields[1].field, "coin_star2");
    EXPECT_EQ(fields[2].field, "forcedSecondBubble");

    LevelData board = playableLevel();
    board.targetGrids[0][0] = 9;
    board.targetGrids[2][1] = 2;
    // The 9 is one fault. Overwriting the only cat with a 2 is the other, since 2 is a valid
    // colour but leaves the level with no cat. The walk must go on after the first fault to find
    // both.
    EXPECT_EQ(LevelCheck(kColumns).gridFaults(board).size(), 2u);
}

TEST(LevelCheck, BoardConstantsMustFillTheBoardsWidth) {
    struct Constants {
        int columns;
        float radius;
        const char* field;  // nullptr: sound
    };
    // A sound board is 480 points wide, which is 2 * columns * radius: 2 * 10 * 24 and 2 * 3 * 80
    // both give it. Radius 20 with ten columns gives 400, and seven columns of 24 give 336. The
    // pair of 1000 and 0.24 does reach 480, so it is refused for its column count alone.
    for (Constants k : {Constants{10, 24.f, nullptr}, Constants{3, 80.f, nullptr},
                        Constants{0, 24.f, "col"}, Constants{-10, 24.f, "col"},
                        Constants{1000, 0.24f, "col"}, Constants{10, 0.f, "bubbleRadius"},
                        Constants{10, -24.f, "bubbleRadius"}, Constants{10, NAN, "bubbleRadius"},
                        Constants{10, 20.f, "bubbleRadius"}, Constants{7, 24.f, "bubbleRadius"}}) {
        SCOPED_TRACE(std::to_string(k.columns) + " columns of radius " + std::to_string(k.radius));
        const std::vector<LevelFault> faults = LevelCheck::boardConstants(k.columns, k.radius);
        if (!k.field) {
            EXPECT_TRUE(faults.empty()) << describe(faults);
            continue;
        }
        // Further faults are allowed, since a bad column count can upset the width too. Only the
        // first is compared, so a fault in "col" has to be listed ahead of one in "bubbleRadius".
        ASSERT_FALSE(faults.empty());
        EXPECT_EQ(faults[0].field, k.field);
    }
}
