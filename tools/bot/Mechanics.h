#pragma once
// The mechanics a level holds, named as the report lists them, read from its
// board at the start of play and the lanterns its HUD shows.
#include <string>

#include "LevelProbe.h"
#include "board/Board.h"

std::string mechanicsOf(const Board& board, const LevelView& view);
