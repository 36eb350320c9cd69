/*
 * Gives the default damage and gauge rules: the entry adjusts a hit and passes it to the fight,
 * while the application writes the life and decides the knock-out.
 */
#include "platform/fightkit/FightDamageHooks.hpp"

#include <algorithm>

#include "platform/fightkit/FightSimulation.hpp"

namespace fightkit {

bool FightDamageHooks::damageEntry(FightSimulation& fight, int player, float damage, bool doesntKill) {
    const float life = fight.fighter(player).life;
    // With 30 life left, a hit of 50 becomes 29 and leaves 1.
    if (doesntKill && damage >= life) damage = life - 1.f;
    return fight.applyDamage(player, damage);
}

bool FightDamageHooks::damageApplication(FightSimulation& fight, int player, float damage) {
    if (fight.knockOutDecided()) return true;
    const FightRoundSettings& round = fight.config().roundOptions;
    // A round whose time has run out takes no more damage.
    if (round.hasTimer && !round.hasEndlessClock() && fight.roundTimer() <= 0.f) return true;

    const float life = std::max(0.f, fight.fighter(player).life - damage);
    fight.setLifePoints(player, life);
    if (life > 0.f) return false;
    fight.knockOut(player);
    return true;
}

void FightDamageHooks::gaugeGain(FightSimulation& fight, int player, float percent) {
    fight.addGauge(player, percent);
}

} // namespace fightkit
