/*
 * Condenses a list of proof games into counts, a median and a win rate, then judges the rate
 * against the band for the level's number. Games not marked as played count nowhere.
 */
#include "editing/ProofSummary.h"

#include <algorithm>

namespace {

constexpr int kEasyEnd = 5;
constexpr int kHardStart = 50;

}  // namespace

WinBand winBandFor(int levelNumber) {
    if (levelNumber <= kEasyEnd) return WinBand{95, 100};
    if (levelNumber >= kHardStart) return WinBand{35, 60};
    // Both bounds fall in a straight line: level 14 gives t = 9 / 45 = 0.2, so a band of 83 to 92.
    const double t = static_cast<double>(levelNumber - kEasyEnd) / (kHardStart - kEasyEnd);
    return WinBand{95 + (35 - 95) * t, 100 + (60 - 100) * t};
}

ProofSummary summarise(const std::vector<ProofGame>& games, int levelNumber) {
    ProofSummary s;
    s.band = winBandFor(levelNumber);
    std::vector<int> moves;
    for (const ProofGame& game : games) {
        if (!game.played) continue;
        ++s.games;
        moves.push_back(game.movesUsed);
        if (game.won) {
            ++s.won;
            // The clamp keeps slot 0 for losses: a win recorded with 0 stars counts as one star.
            ++s.starCounts[std::clamp(game.stars, 1, 3)];
        } else {
            ++s.starCounts[0];
        }
    }
    // Leaves the verdict at NoGames and avoids dividing by zero below.
    if (s.games == 0) return s;
    std::sort(moves.begin(), moves.end());
    const size_t n = moves.size();
    // An even count averages the middle two: 12 and 15 give 13.5.
    s.medianMoves = n % 2 ? moves[n / 2] : (moves[n / 2 - 1] + moves[n / 2]) / 2.0;
    s.winPercent = 100.0 * s.won / s.games;
    // The bounds themselves are on the curve, so a level whose band reaches 100 cannot come out
    // too easy.
    s.verdict = s.winPercent > s.band.most    ? ProofVerdict::TooEasy
                : s.winPercent < s.band.least ? ProofVerdict::TooHard
                                              : ProofVerdict::OnCurve;
    return s;
}

const char* verdictName(ProofVerdict verdict) {
    switch (verdict) {
        case ProofVerdict::OnCurve:
            return "on the curve";
        case ProofVerdict::TooEasy:
            return "too easy";
        case ProofVerdict::TooHard:
            return "too hard";
        case ProofVerdict::NoGames:
            return "no game played";
    }
    return "";
}
