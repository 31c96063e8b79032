#pragma once
#include "Options.h"

// True when this build can open a window.
bool desktopAvailable();
// Opens the window and plays until it is closed (or, with --script, until the script
// is done); the exit status.
int runDesktop(const RunOptions& options);
// Headless runs: counted drawing for the dump and offscreen screenshots.
void installHeadlessDrawing();
