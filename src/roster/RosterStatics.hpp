#pragma once
// Every static of the roster screens back to its start value, as in a new process. app::Game calls
// it when a game starts and ends.
namespace game {

void resetRosterStatics();

} // namespace game
