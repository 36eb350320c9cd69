#pragma once
// Every static of the fight layer (the bridge's published instance and menu state, the published
// battle and loading screens, the pause button, the tag cut-scene's partner) back to its start
// value, as in a new process. app::Game calls it next to the framework's own reset.
namespace game {

void resetFightStatics();

} // namespace game
