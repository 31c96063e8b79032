#pragma once
// A board of the bot's own with the same cells as another: the level's board
// to try shots on, or a tried board to look further from.
#include <memory>

#include "board/Board.h"

std::unique_ptr<Board> copyBoard(const Board& from);
