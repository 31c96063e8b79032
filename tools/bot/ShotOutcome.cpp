#include "ShotOutcome.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "board/TurnRules.h"

namespace {

// The worth of a shot: cats first, then what leaves the board, then what
// builds towards a burst. A shot that bursts a death bubble loses.
constexpr double kWin = 1e6;
constexpr double kLoss = -1e7;
constexpr double kCat = 1000;
constexpr double kBurst = 12;
constexpr double kFall = 18;
constexpr double kSpecial = 40;
constexpr double kAddMove = 250;
// A marker that takes two moves weighs about two ordinary shots: a burst
// that sets one off is still the shot to take when nothing else bursts.
constexpr double kReduceMove = -60;
constexpr double kEnergy = 25;
constexpr double kDrain = -120;
constexpr double kNearCat = 30;
constexpr double kSameNeighbour = 6;
constexpr double kLowLanding = -0.02;  // per point below the top
// A shot that bursts alone on a thorn leaves the board as it was: a move lost.
constexpr double kWastedShot = -5;

std::vector<int> uniqueKeys(const std::vector<int>& keys) {
    std::vector<int> out;
    for (int k : keys)
        if (std::find(out.begin(), out.end(), k) == out.end()) out.push_back(k);
    return out;
}

// How near the nearest hanging cat is to `at`: 1 on it, falling off with distance.
double catNearness(const Board& board, gb::Vec2 at, float cell) {
    double best = std::numeric_limits<double>::max();
    for (int key = 0; key < board.heldCells(); ++key) {
        const BubbleCell* c = board.cell(key);
        if (c && c->state != 0 && c->m_hasCat)
            best = std::min(best, static_cast<double>(c->m_staticPosition.distance(at)));
    }
    if (best == std::numeric_limits<double>::max()) return 0.0;
    return 1.0 / (1.0 + best / (2.0 * cell));
}

}  // namespace

namespace ShotOutcomes {

ShotOutcome play(Board& board, int code, int key, int catsHanging) {
    ShotOutcome out;
    BubbleCell* cell = board.cell(key);
    if (!cell || cell->state != 0) {
        out.worth = -1e3;
        return out;
    }
    cell->state = code;
    cell->m_isShot = true;
    cell->m_phase = BubblePhase::OnBoard;
    cell->m_position = cell->m_staticPosition;
    cell->setFilterTypeByState();
    const float cellWidth = board.cellWidth();
    const float top = board.cell(0) ? board.cell(0)->m_staticPosition.y : 0.f;

    TurnRules rules(board);
    std::vector<int> list;
    rules.findBursts(key, list);
    list = uniqueKeys(list);
    std::vector<int> falling;
    if (!list.empty()) rules.findFalling(list, falling);

    double nearCat = 0.0;
    for (int k : list) {
        const BubbleCell* c = board.cell(k);
        if (!c) continue;
        ++out.burst;
        if (c->m_hasCat) ++out.catsFreed;
        if (isTriggeringSpecial(c->state) || areaSpecialOfCode(c->state)) ++out.specialsSetOff;
        if (c->state == BUBBLE_DEATH) out.death = true;
        if (c->state == BUBBLE_DRAIN) out.drain = true;
        if (isAddMovesCode(c->m_addMovesState)) ++out.addMoves;
        if (isReduceMovesCode(c->m_reduceMovesState)) ++out.reduceMoves;
        if (isAddEnergyCode(c->m_addEnergyState)) ++out.addEnergy;
        nearCat += catNearness(board, c->m_staticPosition, cellWidth);
    }
    for (int k : falling) {
        const BubbleCell* c = board.cell(k);
        if (!c) continue;
        ++out.fallen;
        if (c->m_hasCat) ++out.catsFreed;
        nearCat += catNearness(board, c->m_staticPosition, cellWidth);
    }
    if (list.empty()) {
        std::vector<int> same;
        board.searchOver(same).spread(key, code, FILTER_SAME_COLOUR, DIRECTION_ALL);
        out.sameNeighbours = static_cast<int>(same.size());
        nearCat += catNearness(board, cell->m_staticPosition, cellWidth) * 0.5 *
                   std::min(out.sameNeighbours, 2);
    }

    // The turn on the copy: locks that burst free their chains, then what
    // burst and fell leaves.
    for (int k : list)
        if (isLockCode(board.cell(k)->m_chainState)) board.unlockAt(k);
    for (int k : list) board.vacate(k);
    for (int k : falling) board.vacate(k);

    out.worth = kCat * out.catsFreed + kBurst * out.burst + kFall * out.fallen +
                kSpecial * out.specialsSetOff + kAddMove * out.addMoves +
                kReduceMove * out.reduceMoves + kEnergy * out.addEnergy +
                (out.drain ? kDrain : 0.0) + kNearCat * nearCat +
                kSameNeighbour * out.sameNeighbours + kLowLanding * (top - board.cellHome(key).y);
    if (out.burst == 1 && out.fallen == 0 && !list.empty() && list.front() == key)
        out.worth = kWastedShot;
    if (catsHanging > 0 && out.catsFreed >= catsHanging) out.worth += kWin;
    if (out.death && out.catsFreed < catsHanging) out.worth += kLoss;
    return out;
}

}  // namespace ShotOutcomes
