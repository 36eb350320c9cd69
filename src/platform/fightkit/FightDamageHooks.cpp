#include "platform/fightkit/FightDamageHooks.hpp"

#include <algorithm>

#include "platform/engine/Engine.hpp"
#include "platform/fightkit/FightSimulation.hpp"

namespace fightkit {

bool FightDamageHooks::damageEntry(FightSimulation& fight, int player, float damage, bool doesntKill) {
    const float life = fight.fighter(player).life;
    if (doesntKill && damage >= life) damage = life - 1.f;
    return fight.applyDamage(player, damage);
}

bool FightDamageHooks::damageApplication(FightSimulation& fight, int player, float damage) {
    if (fight.fighter(1).life <= 0.f || fight.fighter(2).life <= 0.f) return true;
    const FightRoundSettings& round = fight.config().roundOptions;
    if (round.hasTimer && !round.hasEndlessClock() && fight.roundTimer() <= 0.f) return true;

    const float life = std::max(0.f, fight.fighter(player).life - damage);
    fight.setLifePoints(player, life);
    if (life > 0.f) return false;

    fight.pauseRoundTimer();
    if (!round.allowMovementEnd) {
        fight.config().lockInputs = true;
        fight.config().lockMovements = true;
    }
    fight.raiseAlert(fight.config().selectedLanguage.ko, 0);
    const bool slowMotion = round.slowMotionKO && engine::Engine::exists() && round.slowMoSpeed > 0.f;
    if (slowMotion) {
        // The slow motion runs in fight time too, so its end is scheduled stretched by the speed.
        engine::Clock& clock = engine::Engine::current().clock();
        clock.setTimeScale(clock.timeScale() * round.slowMoSpeed);
        fight.schedule(round.slowMoTimer * round.slowMoSpeed, [&fight, player] {
            if (engine::Engine::exists()) engine::Engine::current().clock().setTimeScale(fight.config().gameSpeed);
            fight.schedule(fight.config().roundOptions.knockOutDelay, [&fight, player] { fight.endRound(player); },
                           "EndRound");
        }, "ReturnTimeScale");
    } else {
        fight.schedule(round.knockOutDelay, [&fight, player] { fight.endRound(player); }, "EndRound");
    }
    return true;
}

void FightDamageHooks::gaugeGain(FightSimulation& fight, int player, float percent) {
    fight.addGauge(player, percent);
}

} // namespace fightkit
