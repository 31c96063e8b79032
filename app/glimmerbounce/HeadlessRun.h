#pragma once
#include "Options.h"

// No window and no audio device: the script's steps (or, without one, frames at the
// real frame rate until interrupted). Exit status: 0 done, 2 bad script or a step that
// failed.
int runHeadless(const RunOptions& options);
