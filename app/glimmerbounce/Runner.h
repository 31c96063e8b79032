#pragma once
// The game's two ways to run, picked by --headless; both start and stop the game the
// same way (GameStart.h).
#include "Options.h"

// Exit status: 0 done, 2 bad options for the run, a bad script or a step that failed.
int runGame(const RunOptions& options);
