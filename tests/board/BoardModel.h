#pragma once
// A board model laid out as the level lays it out on an 800-point screen: 12
// columns of 40-point cells, the board's top at 725. No layer, configuration
// or physics world: the cells are plain BubbleCells.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "board/Board.h"
#include "board/TurnResolver.h"
#include "board/TurnRules.h"

class BoardModelTest : public ::testing::Test {
  protected:
    static constexpr int kColumns = 12;
    static int key(int row, int column) { return row * kColumns + column; }

    // Builds the board from grid rows (row 0 on top); `moves` pads the row
    // count, which rounds up to an even one.
    void build(std::vector<std::vector<int>> rows, int moves = 4) {
        int count = static_cast<int>(rows.size()) + moves;
        if (count % 2 != 0) count += 1;
        ASSERT_TRUE(board.setSize(gb::Rect{{0.f, 200.f}, {480.f, 525.f}}, 40.f, kColumns, count));
        board.takeAllCells();
        board.setLineCount(count);
        for (auto& row : rows) row.resize(kColumns, 0);
        decoded = board.fillFromGrid(rows, count);
    }

    BubbleCell* cell(int k) const { return board.cell(k); }
    void setCode(int k, int code) {
        cell(k)->state = code;
        cell(k)->setFilterTypeByState();
    }

    // What the end of a turn does with one landed shot: its bursts, then
    // what falls. An empty result when the shot bursts nothing.
    TurnResult resolveShotAt(int k, int turnScore = 0) {
        std::vector<int> keys;
        if (!rules.findBursts(k, keys)) return {};
        BatchSetting setting;
        setting.lead = rules.burstLead(keys);
        setting.stagger = TurnRules::kBurstStagger;
        setting.recolour = rules.recoloursChangers(keys);
        setting.turnScore = turnScore;
        setting.fallDelay = setting.lead;
        return turn.resolveBatch(keys, setting);
    }

    static std::vector<int> keysOf(const TurnResult& result) {
        std::vector<int> keys;
        for (const Burst& burst : result.bursts) keys.push_back(burst.key);
        return keys;
    }
    static std::vector<int> fallenKeysOf(const TurnResult& result) {
        std::vector<int> keys;
        for (const Fall& fall : result.falls) keys.push_back(fall.key);
        return keys;
    }
    static std::vector<int> sorted(std::vector<int> keys) {
        std::sort(keys.begin(), keys.end());
        return keys;
    }

    Board board;
    TurnRules rules{board};
    TurnResolver turn{board};
    std::vector<LevelCell> decoded;
};
