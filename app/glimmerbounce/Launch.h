#pragma once
// What the game runs once the services and the director are set up. One call, so
// that the game's own start-up can take its place.
void launch();
