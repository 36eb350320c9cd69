/*
 * Keeps the knockout match number in the key-value store, where it reads as 0 until one is
 * written.
 */
#include "state/FightGameConstants.hpp"

#include "platform/engine/Engine.hpp"
#include "platform/engine/KeyValueStore.hpp"

namespace game {

void FightGameConstants::setKnockoutMatchNumber(int number) { engine::Engine::current().store().setInt("Knockout#", number); }
int FightGameConstants::getKnockoutMatchNumber() { return engine::Engine::current().store().getInt("Knockout#", 0); }

} // namespace game
