#include "fight/GameRoundHooks.hpp"

#include "platform/engine/Engine.hpp"
#include "platform/engine/KeyValueStore.hpp"
#include "platform/fightkit/FightFramework.hpp"
#include "platform/fightkit/FightSimulation.hpp"
#include "state/GameConstants.hpp"

namespace game {

void GameRoundHooks::roundCast(fightkit::FightSimulation& fight) {
    fight.events().roundBegin(fight.config().currentRound);
    const double delay = GameConstants::checkTag ? kStartFightDelayAfterTag : kStartFightDelay;
    fight.schedule(delay, [&fight] { fight.startFight(); }, "StartFight");
}

void GameRoundHooks::fightStart(fightkit::FightSimulation& fight) {
    if (auto pad = GameConstants::ControlPadButtons) pad->setActive(true);
    if (engine::Engine::current().store().getInt("FirstPlay", 0) != 1)
        fight.raiseAlert(fight.config().selectedLanguage.fight, 0);
    fight.config().lockInputs = false;
    fight.config().lockMovements = false;
    fight.startRoundTimer();
}

bool GameRoundHooks::isTimedKnockoutMission() {
    return fightkit::FightFramework::matchMode == fightkit::MatchMode::KnockoutMode &&
           (GameConstants::KOMissionNo == 4 || GameConstants::KOMissionNo == 7);
}

void GameRoundHooks::timeOver(fightkit::FightSimulation& fight) {
    if (isTimedKnockoutMission()) return;
    FightRoundHooks::timeOver(fight);
}

} // namespace game
