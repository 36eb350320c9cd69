#pragma once
// Every static of the stored-values and run-state layer (GameConstants, the level map's numbers,
// the mode value, the published music player) back to its start value, as in a new process.
// app::Game calls it when a game starts, so tests and new runs never list the statics themselves.
namespace game {

void resetStateStatics();

} // namespace game
