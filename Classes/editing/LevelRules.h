#pragma once
// What the editor refuses in a level, as the message it shows (empty when
// the level is sound). Whether a record can be played at all is the
// configuration's own check (profile/LevelCheck), run here on the edited
// record; the editor adds what it asks of a level a person makes: star
// thresholds that rise, gold that does not fall as stars rise, and no bubble
// on the wall cell that no shot reaches.
#include <string>

#include "editing/LevelFields.h"
#include "profile/LevelData.h"

namespace LevelRules {

// A cell no landing reaches: the last cell of a shifted row, whose centre
// lies on the right wall.
bool isWallCell(int row, int column, int columns);

// The level with `field` set to `value`, judged on that field and the fields
// that go with it.
std::string fieldProblem(const LevelData& level, LevelField field, double value, int columns);
std::string cellProblem(const LevelData& level, int row, int column, int code, int columns);
// Every field and every cell, then the board as a whole.
std::string levelProblem(const LevelData& level, int columns);

}  // namespace LevelRules
