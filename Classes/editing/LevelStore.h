#pragma once
// Where edited levels are kept. A shipped level (1 to 60) goes into the source
// tree, and only there: its record file in the level generator's authored
// folder (tools/levelgen/authored/level-NN.json, which the generator takes
// verbatim) and its record in assets/res/config. A level past the shipped
// ones goes into the player's own level set in the data folder
// (user-levels/level-NN.json). A level is checked before anything is written,
// each file is written whole through a temporary file, and nothing is written
// when any check fails.
#include <string>

#include "profile/LevelData.h"

namespace LevelStore {

constexpr int kShippedLevels = 60;

std::string authoredFile(const std::string& sourceTree, int number);
std::string sourceConfigFile(const std::string& sourceTree);
std::string userLevelFile(const std::string& dataFolder, int number);

// Writes level `number` (1-based); false with the reason shown to the editor.
bool writeLevel(const LevelData& level, int number, int columns, const std::string& sourceTree,
                const std::string& dataFolder, std::string& message);
// Reads one record file (an authored or a user level); false when it is
// missing or not a level record.
bool readRecordFile(const std::string& file, int columns, LevelData& level, std::string& error);

// The text of a configuration with record `number` (1-based; past the shipped
// levels, the last one's place) replaced by `level`.
bool configWith(const std::string& configText, const LevelData& level, int number, std::string& out,
                std::string& error);

}  // namespace LevelStore
