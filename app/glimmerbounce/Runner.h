#pragma once
// Running the game: the headless frame loop (scripted or free-running) and, once
// the renderer brings it, the desktop window loop.
#include <string>
#include <vector>

#include "Options.h"
#include "Script.h"

// Exit status: 0 done, 2 bad script or a step that failed.
int runGame(const RunOptions& options);
int runHeadless(const RunOptions& options);
// Reads and checks the whole script (when one is given) and merges its recorded start
// into the options; false after printing the one error line.
bool loadRunScript(const RunOptions& given, std::vector<ScriptStep>& steps, RunOptions& options);
// The services, the director and the game, as both loops start them; and their end.
void prepareGame(const RunOptions& options);
void shutDownGame();
