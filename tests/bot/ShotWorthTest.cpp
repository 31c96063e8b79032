// The worth the bot ranks its shots by, on small boards: a shot must not look
// better than progress when it leaves the board as it was, and a marker that
// takes moves must not keep the player off a burst when nothing else bursts.
#include <gtest/gtest.h>

#include <vector>

#include "ShotOutcome.h"
#include "board/Board.h"

namespace {

constexpr int kColumns = 10;
constexpr int kRed = 1, kBlue = 2, kGreen = 3, kThorn = 18, kRedTakesMoves = 61;

int key(int row, int column) {
    return row * kColumns + column;
}

class ShotWorth : public ::testing::Test {
  protected:
    // The grid's rows from the top, padded with empty rows to land in.
    void build(std::vector<std::vector<int>> rows) {
        const int count = static_cast<int>(rows.size()) + 4;
        ASSERT_TRUE(board.setSize(gb::Rect{{0.f, 200.f}, {480.f, 525.f}}, 48.f, kColumns, count));
        board.takeAllCells();
        board.setLineCount(count);
        for (auto& row : rows) row.resize(kColumns, 0);
        board.fillFromGrid(rows, count);
    }
    // The worth of `code` landing at `at` on a fresh copy of the board.
    double worth(const std::vector<std::vector<int>>& rows, int code, int at) {
        build(rows);
        return ShotOutcomes::play(board, code, at, 1).worth;
    }
    Board board;
};

}  // namespace

// Row 1 is shifted half a cell to the right: cell c of row 2 touches its
// cells c - 1 and c. The one cat hangs far off, in the top right corner.
TEST_F(ShotWorth, APopOnAThornAloneRanksBelowBuildingAGroup) {
    const std::vector<std::vector<int>> rows = {
        {kGreen, kBlue, kBlue, kGreen, kGreen, kBlue, kGreen, kBlue, kGreen, 52},
        {kGreen, kThorn, kGreen, kBlue, kRed, kGreen, kBlue, kGreen, kBlue, 0},
    };
    const double onThorn = worth(rows, kRed, key(2, 1));  // under the thorn: pops alone
    const double byLike = worth(rows, kRed, key(2, 5));   // under the red: a pair
    EXPECT_LT(onThorn, 0.0);
    EXPECT_LT(onThorn, byLike);
}

TEST_F(ShotWorth, ABurstTakingMovesBeatsAShotThatBurstsNothing) {
    const std::vector<std::vector<int>> rows = {
        {kBlue, kGreen, kBlue, kGreen, kBlue, kGreen, kBlue, kGreen, kBlue, 52},
        {kRed, kRedTakesMoves, kRed, kRed, kBlue, kGreen, kBlue, kGreen, kBlue, 0},
    };
    build(rows);
    const ShotOutcome burst = ShotOutcomes::play(board, kRed, key(2, 1), 1);
    EXPECT_EQ(burst.reduceMoves, 1);
    EXPECT_EQ(burst.burst, 5);
    const double nothing = worth(rows, kRed, key(2, 7));  // under blue and green: no burst
    EXPECT_GT(burst.worth, nothing);
}
