/*
 * Picks the next shot by playing candidates out on copies of the board. A fan of aims is boiled
 * down to the cells it reaches, then each way of loading the gun is tried on each of those cells
 * and the results are sorted by worth. The greedy kind takes the top one; the careful kind goes on
 * to play the bubble left over on the boards that the best few leave behind. The caller's board is
 * only read, because playing a shot changes the board it is given.
 */
#include "Player.h"

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

#include "BoardCopy.h"
#include "ShotOutcome.h"
#include "ShotPath.h"

namespace {

// How many first shots the careful player plays on, and what the second
// shot's worth counts against the first's.
constexpr size_t kCarefulBranches = 5;
constexpr double kSecondShotShare = 0.8;

int catsOn(const Board& board) {
    int cats = 0;
    for (int key = 0; key < board.heldCells(); ++key) {
        const BubbleCell* c = board.cell(key);
        if (c && c->state != 0 && c->m_hasCat) ++cats;
    }
    return cats;
}

// Each cell the fan of aims reaches, with the aim in the middle of the
// widest run of angles landing there (the safest way to hit it).
std::map<int, float> reachableCells(const Board& board, const LevelView& view, float step) {
    const ShotPath path(board, view.gun_spot);
    std::map<int, std::pair<int, int>> widest;  // key -> first index, length
    int runKey = -2, runStart = 0;
    // Both ends of the fan count, hence the one more: 131 degrees at a step of 0.5 make 263 aims.
    // At 1.5 the division is cut to 87, so 88 aims end at 155 degrees.
    const int count =
        static_cast<int>((Player::kHighestDegrees - Player::kLowestDegrees) / step) + 1;
    auto closeRun = [&](int end) {
        // A negative key is either the starting value or an aim that found no cell, so it makes no
        // run.
        if (runKey < 0) return;
        auto& best = widest[runKey];
        if (end - runStart > best.second) best = {runStart, end - runStart};
    };
    for (int i = 0; i < count; ++i) {
        const float degrees = Player::kLowestDegrees + step * static_cast<float>(i);
        const int key = path.land(ShotPath::directionOf(degrees)).key;
        if (key != runKey) {
            closeRun(i);
            runKey = key;
            runStart = i;
        }
    }
    closeRun(count);
    std::map<int, float> aims;
    // Four aims from index 10 at a step of 0.5 give 24.5 + 0.5 * (10 + 1.5) = 30.25 degrees,
    // halfway between two tried aims.
    for (const auto& [key, run] : widest)
        aims[key] = Player::kLowestDegrees + step * (static_cast<float>(run.first) +
                                                     static_cast<float>(run.second - 1) / 2.f);
    return aims;
}

struct Candidate {
    ShotPlan plan;
    std::unique_ptr<Board> after;
    int secondCode = 0;
};

double bestSingleWorth(const Board& board, const LevelView& view, int code) {
    if (code <= 0) return 0.0;
    const int cats = catsOn(board);
    double best = 0.0;
    bool any = false;
    for (const auto& [key, degrees] : reachableCells(board, view, Player::kCoarseStep)) {
        auto copy = copyBoard(board);
        const double worth = ShotOutcomes::play(*copy, code, key, cats).worth;
        // The first worth counts whatever its sign, so a board with only bad shots gives a
        // negative best, not 0.
        if (!any || worth > best) best = worth;
        any = true;
    }
    return best;
}

}  // namespace

const char* playerName(PlayerKind kind) {
    return kind == PlayerKind::Greedy ? "greedy" : "careful";
}

bool playerFromName(const std::string& name, PlayerKind& kind) {
    if (name == "greedy")
        kind = PlayerKind::Greedy;
    else if (name == "careful")
        kind = PlayerKind::Careful;
    else
        return false;
    return true;
}

ShotPlan Player::choose(const LevelView& view, const Board& board, bool extras) const {
    struct Option {
        bool swap;
        int lantern;
        int code;
        int second;  // the bubble left for the shot after
    };
    std::vector<Option> options{{false, -1, view.gun, view.next}};
    if (extras && view.canSwap && view.next > 0 && view.next != view.gun)
        options.push_back({true, -1, view.next, view.gun});
    if (extras)
        for (int c = 0; c < 4; ++c)
            if (view.lanterns[c].shown && view.lanterns[c].full)
                options.push_back({false, c, view.lanterns[c].code, view.next});

    const int cats = catsOn(board);
    // The landing is worked out without the bubble's code, so one fan serves all the options.
    const std::map<int, float> aims = reachableCells(board, view, kFineStep);
    std::vector<Candidate> candidates;
    for (const Option& option : options) {
        for (const auto& [key, degrees] : aims) {
            Candidate c;
            c.after = copyBoard(board);
            const ShotOutcome outcome = ShotOutcomes::play(*c.after, option.code, key, cats);
            c.plan =
                ShotPlan{option.swap, option.lantern, option.code, degrees, key, outcome.worth};
            c.secondCode = option.second;
            candidates.push_back(std::move(c));
        }
    }
    // No aim found a cell: the plan is a shot straight up with the loaded bubble and key -1.
    if (candidates.empty()) return ShotPlan{false, -1, view.gun, 90.f, -1, 0.0};
    // Ties go to the earlier candidate: no swap, no lantern, the lower key.
    std::stable_sort(
        candidates.begin(), candidates.end(),
        [](const Candidate& a, const Candidate& b) { return a.plan.worth > b.plan.worth; });
    if (m_kind == PlayerKind::Greedy) return candidates.front().plan;

    const size_t branches = std::min(kCarefulBranches, candidates.size());
    size_t best = 0;
    double bestTotal = 0.0;
    for (size_t i = 0; i < branches; ++i) {
        const Candidate& c = candidates[i];
        double total = c.plan.worth;
        // A shot that wins needs no second.
        if (c.plan.worth < 1e5)
            total += kSecondShotShare * bestSingleWorth(*c.after, view, c.secondCode);
        // A first shot of 100 with a second of 50 totals 100 + 0.8 * 50 = 140 and beats 120 + 0.8
        // * 10 = 128. On equal totals the better first shot stays.
        if (i == 0 || total > bestTotal) {
            best = i;
            bestTotal = total;
        }
    }
    return candidates[best].plan;
}
