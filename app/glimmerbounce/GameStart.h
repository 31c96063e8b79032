#pragma once
// The start and the stop of the game, shared by the window run and the headless run:
// the services (seed, clock, assets, settings store), the director, the launch; and
// the end of all of them.
#include <vector>

#include "Options.h"
#include "Script.h"

// Reads and checks the whole script (when one is given) and merges its recorded start
// into the options; false after printing the one error line.
bool loadRunScript(const RunOptions& given, std::vector<ScriptStep>& steps, RunOptions& options);
void startGame(const RunOptions& options);
void stopGame();
