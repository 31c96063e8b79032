#pragma once
// The library's start-up and shutdown as the platform drives them.

// What the player is told, once, when progress cannot be saved.
constexpr const char* kCannotSaveWords = "Progress cannot be saved!";

// The application finished launching: profile, frame interval, search paths,
// then the controller and the watch on saving. Returns true.
bool gameLaunch();
void gameEnterBackground();
void gameEnterForeground();

// Creates the controller, makes it the singleton and starts it.
void GameInit();
// Starts level `number` (1..60) at once, through the controller's way into the
// level scene, as if it had been chosen on the map (no power is charged).
// False, logged, for a number out of range or before the controller exists.
bool GameStartLevel(int number);

// The highest level number the editor takes: the shipped 60 and the
// player's own past them.
constexpr int kMostEditedLevel = 999;
// Opens the level editor at level `number` (1..999). False, logged, out of
// range or before the controller exists.
bool GameOpenEditor(int number);

// Deletes the controller, if any.
void GameUnit();
