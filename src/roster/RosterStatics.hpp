#pragma once
// Every static of the roster screens back to its start value, as in a new process.
namespace game {

void resetRosterStatics();

} // namespace game
