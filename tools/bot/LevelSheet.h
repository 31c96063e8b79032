#pragma once
// The level sheet: the screens of many levels at the start of play, shrunk,
// numbered and laid out in one picture.
#include <string>
#include <utility>
#include <vector>

// `screens` holds (level number, PNG file) in the order they are laid out.
bool drawLevelSheet(const std::vector<std::pair<int, std::string>>& screens,
                    const std::string& file, std::string& error);
