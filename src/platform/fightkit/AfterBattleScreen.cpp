/*
 * Turns the after-battle choices into option numbers: a named operation calls TrySelectOption,
 * which calls SelectOption, which passes the number to FightFramework::routeHooks. These steps are
 * virtual, so a subclass can step in on a single choice or on all of them at once.
 */
#include "platform/fightkit/AfterBattleScreen.hpp"

#include "platform/engine/Engine.hpp"
#include "platform/engine/HandleRemap.hpp"
#include "platform/fightkit/FightFramework.hpp"

namespace fightkit {

void AfterBattleScreen::onWake() { gameController = engine().findWithTag("GameController"); }

// The player number is ignored here. routeHooks is dereferenced directly, so it must be set before
// an option is chosen.
void AfterBattleScreen::SelectOption(int option, int) { FightFramework::routeHooks->afterBattleOption(*this, option); }

// The numbers are what afterBattleOption receives; they don't follow the order of these methods
// and must stay fixed if the methods are moved.
void AfterBattleScreen::GoToCharacterSelectionScreen() { TrySelectOption(1, FightFramework::GetLocalPlayerNumber()); }
void AfterBattleScreen::GoToMainMenu() { TrySelectOption(3, FightFramework::GetLocalPlayerNumber()); }
void AfterBattleScreen::GoToStageSelectionScreen() { TrySelectOption(2, FightFramework::GetLocalPlayerNumber()); }
void AfterBattleScreen::RepeatBattle() { TrySelectOption(0, FightFramework::GetLocalPlayerNumber()); }
void AfterBattleScreen::NextBattle() { TrySelectOption(4, FightFramework::GetLocalPlayerNumber()); }
void AfterBattleScreen::TrySelectOption(int option, int player) { SelectOption(option, player); }

void AfterBattleScreen::remapHandles(engine::HandleRemap& remap) {
    ComponentOf<AfterBattleScreen, FightScreen>::remapHandles(remap);
    remap(gameController);
}

void AfterBattleScreen::declareOperations(engine::Operations<AfterBattleScreen>& ops) {
    // Buttons name an operation by its string, so renaming a method must not change the string.
    ops.add("GoToCharacterSelectionScreen", &AfterBattleScreen::GoToCharacterSelectionScreen);
    ops.add("GoToMainMenu", &AfterBattleScreen::GoToMainMenu);
    ops.add("GoToStageSelectionScreen", &AfterBattleScreen::GoToStageSelectionScreen);
    ops.add("RepeatBattle", &AfterBattleScreen::RepeatBattle);
    ops.add("NextBattle", &AfterBattleScreen::NextBattle);
}

} // namespace fightkit
