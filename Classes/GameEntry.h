#pragma once
// The library's start-up and shutdown as the platform drives them.

// The application finished launching: profile, frame interval, search paths,
// then the controller. Returns true.
bool gameLaunch();
void gameEnterBackground();
void gameEnterForeground();

// Creates the controller, makes it the singleton and starts it.
void GameInit();
// Deletes the controller, if any.
void GameUnit();
