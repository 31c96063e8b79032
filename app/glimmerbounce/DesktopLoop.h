#pragma once
#include "Options.h"

// True when this build can open a window.
bool desktopAvailable();
// Opens the window and plays until it is closed; the exit status.
int runDesktop(const RunOptions& options);
