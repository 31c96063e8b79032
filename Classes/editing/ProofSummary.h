#pragma once
// What a proof says about a level: how often the bot won, the moves a game
// used (median), how the stars of the wins spread, and whether the level is
// too easy or too hard for its place in the set. The curve: at least 95 % won
// on levels 1 to 5, falling evenly to between 35 % and 60 % on levels 50 to
// 60; levels past 60 are held to the end of the curve.
#include <string>
#include <vector>

#include "editing/EditorPlaces.h"

struct WinBand {
    double least = 0;  // percent
    double most = 100;
};

enum class ProofVerdict { OnCurve, TooEasy, TooHard, NoGames };

struct ProofSummary {
    int games = 0;
    int won = 0;
    double winPercent = 0;
    double medianMoves = 0;            // over every game played
    int starCounts[4] = {0, 0, 0, 0};  // wins by stars; [0] the losses
    WinBand band;
    ProofVerdict verdict = ProofVerdict::NoGames;
};

WinBand winBandFor(int levelNumber);
ProofSummary summarise(const std::vector<ProofGame>& games, int levelNumber);
const char* verdictName(ProofVerdict verdict);
