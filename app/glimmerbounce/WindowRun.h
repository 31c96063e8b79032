#pragma once
#include "Options.h"

// Opens the window and plays until it is closed (or, with --script, until the script
// is done); the exit status.
int runWindow(const RunOptions& options);
