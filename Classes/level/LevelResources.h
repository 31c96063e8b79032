#pragma once
// What a level loads and lets go: its sheets, skeletal animations, fonts and
// sounds. The level scene calls these as it is built, entered, left and freed.
#include <functional>

namespace LevelResources {

// Loads the sheets and animations at once and hands the two level-end sheets
// that may come later to `loadLater` (an asynchronous load of that file).
void loadArt(const std::function<void(const char* file)>& loadLater);
// Drops what loadArt and the level's own loads added that no screen outside
// the level needs.
void releaseArt();
// The score fonts and the level's sound effects, while the level is on stage.
void preloadSounds();
void unloadSounds();

}  // namespace LevelResources
