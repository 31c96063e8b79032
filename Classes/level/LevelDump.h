#pragma once
// The headless dump's "game" member: what the running level shows, read
// through the level's and its parts' read-only queries.
namespace LevelDump {

// Adds the "game" member to the state dump; empty while no level runs.
void registerSection();

}  // namespace LevelDump
