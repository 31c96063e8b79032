/*
 * Forwards the options to one run and returns its status unchanged.
 */
#include "Runner.h"

#include "HeadlessRun.h"
#include "WindowRun.h"

int runGame(const RunOptions& options) {
    return options.headless ? runHeadless(options) : runWindow(options);
}
