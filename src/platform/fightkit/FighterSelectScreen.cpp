/*
 * Fills both players' fighter lists, takes their choices and writes them into the shared fight
 * configuration. Choices by index alone or at the hover position go through the screen hooks,
 * while the two-argument form goes straight to OnCharacterSelectionAllowed. Once the choices
 * suffice for the match mode, GoToNextScreen sets closing, which turns further choices away.
 */
#include "platform/fightkit/FighterSelectScreen.hpp"

#include "platform/engine/Log.hpp"
#include "platform/fightkit/FightFramework.hpp"

namespace fightkit {

void FighterSelectScreen::OnShow() {
    FightScreen::OnShow();
    selectableCharacters = FightFramework::GetSelectableFighters();
    selectableOpponents = FightFramework::matchMode == MatchMode::StoryMode ? FightFramework::GetStorySelectableOpponents()
                                                                             : FightFramework::GetSelectableOpponents();
    // A choice left from an earlier visit would satisfy the completeness check as soon as one
    // player picked.
    FightFramework::fightConfig.player1Character.reset();
    FightFramework::fightConfig.player2Character.reset();
    closing = false;
    p1HoverIndex = 0;
    // An empty list gives a maximum index of -1, which is raised to 0; eight fighters give 7.
    p2HoverIndex = std::max(0, GetMaxCharacterIndex());
}

void FighterSelectScreen::GoToPreviousScreen() {
    closing = true;
    FightFramework::PlayFightSound(cancelSound);
    FightFramework::ShowMainMenuScreen();
}

void FighterSelectScreen::OnCharacterSelectionAllowed(int index, int player) {
    if (closing) return;
    const auto& list = player == 2 ? selectableOpponents : selectableCharacters;
    // The index is checked before anything changes, so a bad one leaves cursor, sound and
    // configuration untouched.
    if (index < 0 || index >= static_cast<int>(list.size())) {
        engine::Log::warning("FighterSelectScreen.TrySelectCharacter: player " + std::to_string(player) +
                             " has no fighter at " + std::to_string(index));
        return;
    }
    (player == 2 ? p2HoverIndex : p1HoverIndex) = index;
    FightFramework::PlayFightSound(selectSound);
    FightConfig& config = FightFramework::fightConfig;
    (player == 2 ? config.player2Character : config.player1Character) = list[static_cast<std::size_t>(index)];
    if (config.player1Character && (config.player2Character || FightFramework::matchMode == MatchMode::StoryMode))
        GoToNextScreen();
}

void FighterSelectScreen::SetHoverIndex(int player, int index) {
    FightFramework::screenHooks->hoverCharacter(*this, player, index);
}

void FighterSelectScreen::TrySelectCharacter(int index, int player) { OnCharacterSelectionAllowed(index, player); }

void FighterSelectScreen::GoToNextScreen() {
    // Set before the 0.8 wait, so a late choice cannot replace the fighter or schedule the opening
    // twice.
    closing = true;
    if (FightFramework::matchMode == MatchMode::StoryMode)
        FightFramework::ScheduleFightAction(0.8f, [] { FightFramework::ShowStoryOpening(); });
}

void FighterSelectScreen::TrySelectCharacter(int index) { FightFramework::screenHooks->chooseCharacter(*this, index); }

void FighterSelectScreen::TrySelectCharacter() { FightFramework::screenHooks->chooseHovered(*this); }

void FighterSelectScreen::declareOperations(engine::Operations<FighterSelectScreen>& ops) {
    // The cast picks the index overload, since the name alone is ambiguous.
    ops.add("TrySelectCharacter", static_cast<void (FighterSelectScreen::*)(int)>(&FighterSelectScreen::TrySelectCharacter));
    ops.add("GoToPreviousScreen", &FighterSelectScreen::GoToPreviousScreen);
}

} // namespace fightkit
