/*
 * Hands the way back to the screen hooks and registers it under the operation name "GoBack".
 */
#include "platform/fightkit/LevelsScreen.hpp"

#include "platform/fightkit/FightFramework.hpp"
#include "platform/fightkit/FightScreenHooks.hpp"

namespace fightkit {

void LevelsScreen::GoBack() { FightFramework::screenHooks->levelsScreenBack(*this); }

void LevelsScreen::declareOperations(engine::Operations<LevelsScreen>& ops) { ops.add("GoBack", &LevelsScreen::GoBack); }

} // namespace fightkit
