#pragma once
// The report of a run, written to its folder: every game as a line
// (games-<player>.tsv), a Markdown table a level for each player
// (levels.md) and a plot of the win rate and the mean stars against the
// level (levels.png). The table and the plot take every player whose games
// the folder holds, so two runs with the two players fill one report.
#include <string>
#include <vector>

#include "GameResult.h"

struct LevelSummary {
    int level = 0;
    int games = 0;
    int wins = 0;
    int movesGiven = 0;
    double medianMovesUsed = 0.0;      // of the wins
    int starCounts[4] = {0, 0, 0, 0};  // wins by stars
    double meanStars = 0.0;            // over all games, a loss counting 0
    double meanCpu = 0.0;
    int predicted = 0;
    int agreed = 0;
    std::string mechanics;
    double winRate() const { return games ? 100.0 * wins / games : 0.0; }
};

// Summaries of one player's results, by level.
std::vector<LevelSummary> summarise(const std::vector<GameResult>& results);

// Writes this run's games, then the table and the plot from all in `folder`.
bool writeReport(const std::string& folder, const std::string& player,
                 const std::vector<GameResult>& results, std::string& error);
