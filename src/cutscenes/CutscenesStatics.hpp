#pragma once
// Every static of the cut-scenes (the published scenes, the follow cameras' shared state) back to
// its start value, as in a new process. app::Game calls it with the other subsystems' resets.
namespace game {

void resetCutscenesStatics();

} // namespace game
