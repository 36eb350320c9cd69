/*
 * Turns the canvas scaler off once the base has activated the screen, and hands the exit to the
 * screen hooks, which must be set by then.
 */
#include "platform/fightkit/FightOptionsScreen.hpp"

#include "platform/fightkit/FightFramework.hpp"

namespace fightkit {

void FightOptionsScreen::OnShow() {
    FightScreen::OnShow();
    FightFramework::DisableCanvasScaler();
}

void FightOptionsScreen::GoToMainMenuScreen() { FightFramework::screenHooks->optionsScreenExit(*this); }

void FightOptionsScreen::declareOperations(engine::Operations<FightOptionsScreen>& ops) {
    ops.add("GoToMainMenuScreen", &FightOptionsScreen::GoToMainMenuScreen);
}

} // namespace fightkit
