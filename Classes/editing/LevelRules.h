#pragma once
// What the editor refuses in a level: a field out of its range or against
// another (star thresholds that do not rise), a code the board does not know,
// a bubble on a cell no shot can reach, and boards the game cannot play as
// drawn: no cat, a chain piece that no lock holds, a lock whose arm points
// off the board. Each answer is the message the editor shows; empty when
// the level is sound.
#include <string>

#include "editing/LevelFields.h"
#include "profile/LevelData.h"

namespace LevelRules {

// Whether `code` is a level code the board decodes to a bubble (0 is the
// empty cell and is always allowed).
bool isKnownCode(int code);
// A cell no landing reaches: the last cell of a shifted row, whose centre
// lies on the right wall.
bool isWallCell(int row, int column, int columns);

std::string fieldProblem(LevelField field, double value);
std::string cellProblem(const LevelData& level, int row, int column, int code, int columns);
// Every field and every cell, then the board as a whole.
std::string levelProblem(const LevelData& level, int columns);

}  // namespace LevelRules
