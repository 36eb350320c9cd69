#pragma once
// The game's timed operations on the fighter controller, added by name so delayed calls by name,
// the repeating count-out and cancelling every delayed call of a controller work on it.
namespace game {

void addFighterOperations();

} // namespace game
