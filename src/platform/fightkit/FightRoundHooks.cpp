/*
 * Supplies the default round flow, from a round's end through the new round and its announcement
 * to the fight start, plus the time-over and knock-out decisions. The delayed steps are not run
 * here directly: each is scheduled on the simulation as a named callback that calls back into it.
 * Those callbacks hold the simulation by reference, so they must not run after it is destroyed.
 */
#include "platform/fightkit/FightRoundHooks.hpp"

#include "platform/engine/Engine.hpp"
#include "platform/fightkit/FightSimulation.hpp"

namespace fightkit {

namespace {
constexpr double kStartNewRoundDelay = 2.0;
constexpr double kTimeOverDecisionDelay = 3.0;
} // namespace

void FightRoundHooks::roundEnd(FightSimulation& fight, int loser, bool otherSideWonMatch) {
    const FightRoundSettings& round = fight.config().roundOptions;
    if (otherSideWonMatch)
        fight.schedule(round.endGameDelay, [&fight, loser] { fight.endMatch(loser); }, "EndMatch");
    else
        fight.schedule(round.newRoundDelay, [&fight, loser] { fight.newRound(loser); }, "NewRound");
}

void FightRoundHooks::newRound(FightSimulation& fight, int player) {
    fight.fighter(1).potentialBlock = false;
    fight.fighter(2).potentialBlock = false;
    fight.schedule(kStartNewRoundDelay, [&fight, player] { fight.startNewRound(player); }, "StartNewRound");
}

void FightRoundHooks::startNewRound(FightSimulation& fight, int) {
    FightConfig& config = fight.config();
    config.currentRound += 1;
    fight.resetRoundTimer();
    fight.resetData(1, false);
    fight.resetData(2, false);
    // Inputs stay locked until fightStart releases them.
    config.lockInputs = true;
    fight.resetRoundCast();
    fight.castNewRound();
    // Set last, so the round setting decides over whatever the calls above did to the lock.
    config.lockMovements = !config.roundOptions.allowMovementStart;
}

void FightRoundHooks::reset(FightSimulation& fight, int player, bool resetLife) {
    const FightConfig& config = fight.config();
    if (config.roundOptions.resetPositions) {
        fight.playBasicMove(player, BasicMoveKind::Idle);
        fight.hooks().step->startPlacement(fight, player);
    } else if (fight.fighter(player).action == FighterAction::KnockedDown ||
               fight.fighter(player).action == FighterAction::KnockedOut) {
        // Without a position reset, only a fighter lying down is stood up; others stay where and
        // as they are.
        fight.standUp(player);
    }
    // With both flags false, the fighter carries its remaining life into the next round.
    if (resetLife || config.roundOptions.resetLifePoints)
        fight.setLifePoints(player, static_cast<float>(fight.definition(player)->lifePoints));
    fight.clearCombat(player);
}

void FightRoundHooks::roundCast(FightSimulation& fight) {
    fight.events().roundBegin(fight.config().currentRound);
    fight.schedule(fight.config().roundOptions.startFightDelay, [&fight] { fight.startFight(); }, "StartFight");
}

void FightRoundHooks::fightStart(FightSimulation& fight) {
    fight.raiseAlert(fight.config().selectedLanguage.fight, 0);
    fight.config().lockInputs = false;
    fight.config().lockMovements = false;
    fight.startRoundTimer();
}

void FightRoundHooks::timeOver(FightSimulation& fight) {
    const float p1 = fight.lifeFraction(1);
    const float p2 = fight.lifeFraction(2);
    // A draw goes straight to a new round, without endRound and so without naming a loser.
    if (p1 == p2) {
        fight.schedule(kTimeOverDecisionDelay, [&fight] { fight.newRound(1); }, "NewRound");
        return;
    }
    // Fractions decide, not points: 300 of 1000 is 0.3 and 280 of 800 is 0.35, so side 1 loses
    // despite having more points left.
    const int loser = p1 > p2 ? 2 : 1;
    fight.schedule(kTimeOverDecisionDelay, [&fight, loser] { fight.endRound(loser); }, "EndRound");
}

void FightRoundHooks::returnTimeScale(FightSimulation& fight, int player) {
    // A match may run without the engine; then there is no clock to restore, but the round must
    // still end.
    if (engine::Engine::exists()) engine::Engine::current().clock().setTimeScale(fight.config().gameSpeed);
    fight.schedule(fight.config().roundOptions.knockOutDelay, [&fight, player] { fight.endRound(player); }, "EndRound");
}

void FightRoundHooks::matchEnd(FightSimulation&, int) {}

} // namespace fightkit
