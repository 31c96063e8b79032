#pragma once
// A level record as text, laid out as the configuration file holds its levels:
// the fields in five lines, then the grid one row a line, so a change to a
// level shows in a review as the lines of that level only.
#include <string>

#include "profile/LevelData.h"

namespace LevelRecordText {

// The record's cats counted from its grid ("targetcat" follows the board).
int catsOn(const LevelData& level);
// The record with every line indented by `indent` spaces, no newline at the end.
std::string write(const LevelData& level, int indent);
// Replaces the `index`-th (0-based) record of the "level" array in the text of
// a configuration file, with the generator's "// Level N: authored in ..."
// line above it; the text around it stays byte for byte. False, with
// the reason, when the text has no such record.
bool replaceRecord(std::string& configText, int index, const std::string& record,
                   std::string& error);

}  // namespace LevelRecordText
