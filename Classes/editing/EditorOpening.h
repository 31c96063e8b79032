#pragma once
// The editing session of a level: a shipped one as the configuration holds it
// (a save then changes the running game's record too), one past them from the
// player's level set, or an empty board when there is none.
#include <memory>

#include "editing/EditorSession.h"

class GameConfig;

std::unique_ptr<EditorSession> openEditorSession(int number, GameConfig* config);
