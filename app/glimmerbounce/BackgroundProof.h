#pragma once
// Proves an edited level with the bot while the game goes on: the bot's own
// program runs in a child process (its games need a process that has not
// started the game, and fork one process each), on a configuration that holds
// the edited level; its result lines are read as they come, without waiting,
// and parsed as the bot writes them.
#include <string>

#include "editing/EditorPlaces.h"

// The hooks the editor's Prove calls, running `botProgram`.
ProofHooks backgroundProofHooks(const std::string& botProgram);
