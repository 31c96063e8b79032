/*
 * Decides whether a level can be played and puts each reason against it into words. faultsOf()
 * tests the single fields and the board's size first, and only when these hold does gridFaults()
 * read the grid: its shape, then each code and each lock's arms, and last the chain pieces and the
 * cats. The checks add to a list instead of stopping at the first fault, so a level author sees
 * several at once. boardConstants() needs no level and tests the column count and bubble radius
 * the levels share.
 */
#include "profile/LevelCheck.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "profile/LevelCodes.h"

namespace {

// Codes with a meaning of their own besides the families of LevelCodes.h:
// water, stone, colour changer, super, the specials, death, drain and random colour.
constexpr int kWater = 8;
constexpr int kFirstPlacedSpecial = 10;
constexpr int kLastPlacedSpecial = 21;
constexpr int kRandomColour = 30;
// What the cannon holds besides the colours: super, bomb, six-colour, row,
// column and whirlwind bubbles.
constexpr int kFirstShotSpecial = 12;
constexpr int kLastShotSpecial = 17;
// Counted 1-based in the words of a fault, as a level author counts them.
std::string cellName(int row, int column) {
    return "row " + std::to_string(row + 1) + ", column " + std::to_string(column + 1);
}

void refuse(std::vector<LevelFault>& faults, const char* field, std::string reason) {
    faults.push_back(LevelFault{field, std::move(reason)});
}

// Both ends are allowed. The values are taken as long long so that any int field or limit fits
// without narrowing.
void checkRange(std::vector<LevelFault>& faults, const char* field, long long value, long long min,
                long long max) {
    if (value >= min && value <= max) return;
    refuse(
        faults, field,
        std::to_string(value) + " is outside " + std::to_string(min) + ".." + std::to_string(max));
}

// NaN and the infinities are refused along with values outside 0 to 1.
void checkFill(std::vector<LevelFault>& faults, const char* field, float fill) {
    if (std::isfinite(fill) && fill >= 0.f && fill <= 1.f) return;
    refuse(faults, field, std::to_string(fill) + " is not a fill from 0 to 1");
}

void checkShot(std::vector<LevelFault>& faults, const char* field, int code) {
    if (LevelCheck::isShotCode(code)) return;
    refuse(faults, field, std::to_string(code) + " is no bubble the cannon can hold");
}

// The colour digit of a cat, marker, lock or chain piece code.
bool hasColourDigit(int code) {
    // The last digit is the colour: a code ending in 23 is judged by its 3.
    return isPlainColour(code % 10);
}

}  // namespace

// Zero and negative codes pass. For the families the range alone is not enough, since their last
// digit must also be a colour. In a lock code ending in 23, the 2 is the direction group and the 3
// the colour.
bool LevelCheck::isKnownCode(int code) {
    if (code <= 0) return true;
    if (isPlainColour(code) || code == kWater || code == kRandomColour) return true;
    if (code >= kFirstPlacedSpecial && code <= kLastPlacedSpecial) return true;
    if (isCatCode(code) || isReduceMovesCode(code) || isAddMovesCode(code) ||
        isAddEnergyCode(code) || isChainPieceCode(code))
        return hasColourDigit(code);
    // A lock's tens digit is its direction group, 1..9.
    if (isLockCode(code)) return hasColourDigit(code) && (code / 10) % 10 != 0;
    return false;
}

// Narrower than isKnownCode(): of the placed specials 10 to 21 only 12 to 17 can be shot. 0 is
// accepted too.
bool LevelCheck::isShotCode(int code) {
    return code == 0 || isPlainColour(code) ||
           (code >= kFirstShotSpecial && code <= kLastShotSpecial);
}

// The board has the grid's rows plus one for each move, rounded up to an even number: 10 rows and
// 25 moves make 35, so 36. The sum is made in 64 bits because fieldFaults() calls this even when
// the fields are out of range.
long long LevelCheck::boardRows(const LevelData& level) {
    long long rows = static_cast<long long>(level.totalLineNum) + level.targetbubble;
    return rows % 2 != 0 ? rows + 1 : rows;
}

// The width is compared only when the column count has passed, since a wrong count would just
// cause a second fault.
std::vector<LevelFault> LevelCheck::boardConstants(int columns, float bubbleRadius) {
    std::vector<LevelFault> faults;
    checkRange(faults, "col", columns, 1, kMaxColumns);
    if (!std::isfinite(bubbleRadius) || bubbleRadius <= 0.f) {
        refuse(faults, "bubbleRadius", std::to_string(bubbleRadius) + " is not a positive number");
    } else if (faults.empty()) {
        // Cells narrower or wider than the board leave shots that never land.
        const float width = 2.f * bubbleRadius * static_cast<float>(columns);
        // Half a point of leeway absorbs rounding in the radius. As an example of the sum, 10
        // columns of radius 32 are 2 × 32 × 10 = 640 points wide.
        if (std::fabs(width - kBoardWidth) > 0.5f)
            refuse(faults, "bubbleRadius",
                   std::to_string(columns) + " cells of radius " + std::to_string(bubbleRadius) +
                       " are " + std::to_string(width) + " points wide, not the board's " +
                       std::to_string(static_cast<int>(kBoardWidth)));
    }
    return faults;
}

// Looks at each field by itself and never at the grid, so it can run on any record.
std::vector<LevelFault> LevelCheck::fieldFaults(const LevelData& level) const {
    std::vector<LevelFault> faults;
    checkRange(faults, "targetbubble", level.targetbubble, kMinMoves, kMaxMoves);
    checkRange(faults, "specialType", level.specialType, 0, 3);
    checkRange(faults, "totalLineNum", level.totalLineNum, 1, kMaxGridRows);
    checkRange(faults, "level_star1", level.level_star1, 0, INT32_MAX);
    checkRange(faults, "level_star2", level.level_star2, 0, INT32_MAX);
    checkRange(faults, "level_star3", level.level_star3, 0, INT32_MAX);
    checkRange(faults, "coin_star1", level.coin_star1, 0, kMaxGold);
    checkRange(faults, "coin_star2", level.coin_star2, 0, kMaxGold);
    checkRange(faults, "coin_star3", level.coin_star3, 0, kMaxGold);
    checkShot(faults, "forcedFirstBubble", level.forcedFirstBubble);
    checkShot(faults, "forcedSecondBubble", level.forcedSecondBubble);
    checkFill(faults, "bombFill", level.bombFill);
    checkFill(faults, "horzFill", level.horzFill);
    checkFill(faults, "snakeFill", level.snakeFill);
    checkFill(faults, "fireFill", level.fireFill);
    const long long cells = boardRows(level) * m_columns;
    // The size is judged only when every field is in range; otherwise the field at fault has been
    // named already.
    if (faults.empty() && cells > kMaxBoardCells)
        refuse(faults, "totalLineNum",
               std::to_string(boardRows(level)) + " rows of " + std::to_string(m_columns) +
                   " cells make more than " + std::to_string(kMaxBoardCells) + " cells");
    return faults;
}

// Relies on fieldFaults() having passed, which keeps the row count and the size of the board
// within their limits.
std::vector<LevelFault> LevelCheck::gridFaults(const LevelData& level) const {
    std::vector<LevelFault> faults;
    const std::vector<std::vector<int>>& grid = level.targetGrids;
    const int rows = static_cast<int>(grid.size());
    if (rows != level.totalLineNum)
        refuse(faults, "targetGrids",
               "has " + std::to_string(rows) + " rows, not " + std::to_string(level.totalLineNum));
    for (int r = 0; r < rows; ++r) {
        if (static_cast<int>(grid[r].size()) != m_columns)
            refuse(faults, "targetGrids",
                   "row " + std::to_string(r + 1) + " has " + std::to_string(grid[r].size()) +
                       " cells, not " + std::to_string(m_columns));
    }
    // The code below indexes every row up to m_columns, so a grid of the wrong shape has to stop
    // here.
    if (!faults.empty()) return faults;

    // Arms are measured against the whole board, not just the grid, so a lock in the grid's last
    // row may reach into the empty rows below it.
    const long long boardRowCount = boardRows(level);
    // Cells outside the grid read as 0, which is no chain piece, so a walk along an arm ends
    // there.
    auto gridCode = [&](int r, int c) {
        return r >= 0 && r < rows && c >= 0 && c < m_columns ? grid[r][c] : 0;
    };
    // The chain pieces some lock holds, marked as the board links them: from
    // the lock along each arm through consecutive pieces, keeping those of the
    // arm's line.
    std::vector<std::vector<bool>> held(rows, std::vector<bool>(m_columns, false));
    int cats = 0;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < m_columns; ++c) {
            const int code = grid[r][c];
            if (!isKnownCode(code)) {
                refuse(faults, "targetGrids",
                       cellName(r, c) + " holds " + std::to_string(code) + ", which is no bubble");
                // The code has been reported, so it is not examined as a cat or a lock as well.
                continue;
            }
            if (isCatCode(code)) ++cats;
            if (!isLockCode(code)) continue;
            // The tens digit picks the group, and each direction in it is one arm of the lock.
            for (int direction : directionsOfLockGroup(code / 10 % 10)) {
                int nr = r;
                int nc = c;
                hexNeighbour(r, c, r % 2 != 0, direction, nr, nc);
                if (nr < 0 || nr >= boardRowCount || nc < 0 || nc >= m_columns) {
                    refuse(faults, "targetGrids",
                           "the lock at " + cellName(r, c) + " has an arm off the board");
                    continue;
                }
                const int line = chainLineOfDirection(direction);
                for (int pr = r, pc = c;;) {
                    // The row's parity is worked out again at each step because odd and even rows
                    // have their neighbours in different columns, and a step can change the row.
                    if (!hexNeighbour(pr, pc, pr % 2 != 0, direction, pr, pc)) break;
                    const int piece = gridCode(pr, pc);
                    if (!isChainPieceCode(piece)) break;
                    if (piece / 10 == line) held[pr][pc] = true;
                }
            }
        }
    }
    // This needs a second pass, because a lock may come later in the grid than the pieces it
    // holds.
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < m_columns; ++c) {
            const int code = grid[r][c];
            // Pieces of line 0 never link and burst as plain bubbles.
            if (isChainPieceCode(code) && code / 10 != 110 && !held[r][c])
                refuse(faults, "targetGrids",
                       "the chain piece at " + cellName(r, c) + " hangs from no lock");
        }
    }
    if (cats == 0) refuse(faults, "targetGrids", "has no cat, so the level would be won at once");
    return faults;
}

// The faults come in two stages: as long as a field is wrong only field faults are returned, and
// the grid's faults appear once the fields are right. An empty list means the level can be played
// as far as its own record goes; the board constants are checked separately.
std::vector<LevelFault> LevelCheck::faultsOf(const LevelData& level) const {
    std::vector<LevelFault> faults = fieldFaults(level);
    // A board far too big is not walked at all.
    if (!faults.empty()) return faults;
    return gridFaults(level);
}
