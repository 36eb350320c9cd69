/*
 * Carries a round from its announcement to the start of the next. roundCast announces it and
 * schedules startFight, fightStart frees the fighters and starts the clock, and startNewRound
 * raises the round number, resets the sides and casts again. The input and movement locks in the
 * fight's config link these steps: startNewRound sets them and fightStart clears them. reset puts
 * the knockout missions' life, clock and failure rules on top of the framework's reset.
 */
#include "fight/GameRoundHooks.hpp"

#include "fight/FighterRoundEnd.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/KeyValueStore.hpp"
#include "platform/fightkit/FightFramework.hpp"
#include "platform/fightkit/FightSimulation.hpp"
#include "platform/fightkit/ScreenFade.hpp"
#include "state/GameConstants.hpp"

namespace game {

void GameRoundHooks::roundCast(fightkit::FightSimulation& fight) {
    fight.events().roundBegin(fight.config().currentRound);
    const double delay = GameConstants::checkTag ? kStartFightDelayAfterTag : kStartFightDelay;
    fight.schedule(delay, [&fight] { fight.startFight(); }, "StartFight");
}

void GameRoundHooks::fightStart(fightkit::FightSimulation& fight) {
    if (auto pad = GameConstants::ControlPadButtons) pad->setActive(true);
    const bool tutorial = engine::Engine::current().store().getInt("FirstPlay", 0) == 1;
    if (!tutorial) fight.raiseAlert(fight.config().selectedLanguage.fight, 0);
    fight.config().lockInputs = false;
    fight.config().lockMovements = false;
    // The lesson has stopped the clock by now; a time-over must not end it while the player learns.
    if (!tutorial) fight.startRoundTimer();
}

bool GameRoundHooks::isTimedKnockoutMission() {
    // The mission number counts only in knockout mode, so a value left over from an earlier
    // mission has no effect elsewhere.
    return fightkit::FightFramework::matchMode == fightkit::MatchMode::KnockoutMode &&
           (GameConstants::KOMissionNo == 4 || GameConstants::KOMissionNo == 7);
}

void GameRoundHooks::timeOver(fightkit::FightSimulation& fight) {
    if (isTimedKnockoutMission()) return;
    FightRoundHooks::timeOver(fight);
}

void GameRoundHooks::roundEnd(fightkit::FightSimulation& fight, int loser, bool otherSideWonMatch) {
    FighterRoundEnd::roundEnd(fight, loser, otherSideWonMatch);
}

void GameRoundHooks::returnTimeScale(fightkit::FightSimulation& fight, int player) {
    FighterRoundEnd::returnTimeScale(fight, player);
}

void GameRoundHooks::newRound(fightkit::FightSimulation& fight, int player) {
    const fightkit::FightConfig& config = fight.config();
    if (config.roundOptions.resetPositions) {
        // Down to the colour over half the fade, then back, so the screen is never left covered.
        const float half = config.screenOptions.roundFadeDuration / 2.f;
        const engine::Color colour = config.screenOptions.roundFadeColor;
        // The second fade runs from a callback after this method may have returned, so half and
        // colour are captured by value. A fade duration of 1 gives 0.5 each way.
        fightkit::ScreenFade::StartFade(false, half, 0.f, colour,
                                        [half, colour] { fightkit::ScreenFade::StartFade(true, half, 0.f, colour); });
    }
    FightRoundHooks::newRound(fight, player);
}

void GameRoundHooks::startNewRound(fightkit::FightSimulation& fight, int player) {
    fightkit::FightConfig& config = fight.config();
    // Raised before the cast, because roundCast announces the number it finds in the config.
    config.currentRound += 1;
    fight.resetRoundTimer();
    const int other = player == 1 ? 2 : 1;
    fight.resetData(other, false);
    // A side still down would shrug off every later hit, as if the knock-out still held.
    if (fight.fighter(player).life <= 0.f) fight.resetData(player, true);
    config.lockInputs = true;
    fight.resetRoundCast();
    fight.castNewRound();
    fightkit::FightFramework::SetAiControl(2, true);
    // Movement may be free before the fight starts if the options allow it; inputs stay locked
    // until fightStart.
    config.lockMovements = !config.roundOptions.allowMovementStart;
}

void GameRoundHooks::reset(fightkit::FightSimulation& fight, int player, bool resetLife) {
    const bool lifeBack = resetLife || fight.config().roundOptions.resetLifePoints;
    // The framework's reset comes first, so the mission rules below change the life and clock it
    // leaves behind.
    FightRoundHooks::reset(fight, player, resetLife);
    if (fightkit::FightFramework::matchMode != fightkit::MatchMode::KnockoutMode) return;
    const int mission = GameConstants::KOMissionNo;
    const bool counted = mission == 1 || mission == 2 || mission == 8;
    // Reaching reqNo exactly is enough; only a lower count is short.
    const bool short_ = GameConstants::usedNo < GameConstants::reqNo;
    // Halves only on a reset that gives life back. Without that condition repeated resets would
    // keep halving, 100 to 50 to 25.
    if (lifeBack && mission == 3) fight.setLifePoints(player, fight.fighter(player).life * 0.5f);
    if (mission == 4 || mission == 7) fight.resetRoundTimer();
    if (counted && short_ && GameConstants::EnemyLife == 2) {
        const int opponent = player == 1 ? 2 : 1;
        // The starting life is a percentage: 40 with 1000 life points gives the opponent 400.
        const float share = fight.config().trainingModeOptions.p1StartingLife / 100.f;
        fight.setLifePoints(opponent, static_cast<float>(fight.definition(opponent)->lifePoints) * share);
    }
    if (counted && short_) FighterRoundEnd::showMissionFailed();
}

} // namespace game
