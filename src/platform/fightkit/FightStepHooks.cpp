/*
 * Supplies the default start placement and step behaviour, acting on the fight passed in and
 * keeping no state.
 */
#include "platform/fightkit/FightStepHooks.hpp"

#include "platform/fightkit/FightSimulation.hpp"

namespace fightkit {

void FightStepHooks::startPlacement(FightSimulation& fight, int player) {
    const FightRoundSettings& round = fight.config().roundOptions;
    fight.setPosition(player, player == 1 ? round.p1XPosition : round.p2XPosition, 0.f);
}

void FightStepHooks::fighterStart(FightSimulation&, int) {}

// An override that reads `swapped` must do so before calling this default.
void FightStepHooks::fightStep(FightSimulation& fight, int player) { fight.fighter(player).swapped = false; }

} // namespace fightkit
