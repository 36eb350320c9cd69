/*
 * Starts the match with the configured screen fade duration, and registers StartBattle by name so
 * that it can be run as an operation.
 */
#include "platform/fightkit/BattleLoadingScreen.hpp"

#include "platform/fightkit/FightFramework.hpp"

namespace fightkit {

void BattleLoadingScreen::StartBattle() {
    FightFramework::StartMatch(FightFramework::fightConfig.screenOptions.screenFadeDuration);
}

void BattleLoadingScreen::declareOperations(engine::Operations<BattleLoadingScreen>& ops) {
    ops.add("StartBattle", &BattleLoadingScreen::StartBattle);
}

} // namespace fightkit
