/*
 * Lets the player pick a stage, stores it in the fight configuration and moves on to the battle
 * loading screen. Hovering only moves the cursor; confirming reads it. Leaving in either direction
 * sets closing, after which hovering and confirming do nothing.
 */
#include "platform/fightkit/StageSelectScreen.hpp"

#include "platform/engine/Log.hpp"
#include "platform/fightkit/FightFramework.hpp"

namespace fightkit {

const std::vector<StageDefinitionPtr>& StageSelectScreen::stages() const {
    return selectableStages.empty() ? FightFramework::fightConfig.stages : selectableStages;
}

void StageSelectScreen::SetHoverIndex(int index) {
    // An index outside the list leaves the cursor where it was.
    if (closing || index < 0 || index >= static_cast<int>(stages().size())) return;
    stageHoverIndex = index;
}

void StageSelectScreen::TrySelectStage() { TrySelectStage(stageHoverIndex); }

void StageSelectScreen::TrySelectStage(int index) {
    if (closing) return;
    const auto& list = stages();
    if (index < 0 || index >= static_cast<int>(list.size())) {
        engine::Log::error("StageSelectScreen.TrySelectStage: no stage at " + std::to_string(index) +
                           "; the first stage is used");
        // With five stages, index 7 ends up as stage 0; an empty list has no fallback, so nothing
        // is stored and the screen stays.
        index = 0;
        if (list.empty()) return;
    }
    FightFramework::fightConfig.selectedStage = list[static_cast<std::size_t>(index)];
    FightFramework::PlayFightSound(selectSound);
    GoToNextScreen();
}

void StageSelectScreen::GoToNextScreen() {
    closing = true;
    FightFramework::ShowBattleLoadingScreen();
}

void StageSelectScreen::GoToPreviousScreen() {
    closing = true;
    FightFramework::ShowFighterSelectScreen();
}

void StageSelectScreen::declareOperations(engine::Operations<StageSelectScreen>& ops) {
    // The cast picks the overload without arguments, which confirms the hovered stage.
    ops.add("TrySelectStage", static_cast<void (StageSelectScreen::*)()>(&StageSelectScreen::TrySelectStage));
    ops.add("GoToPreviousScreen", &StageSelectScreen::GoToPreviousScreen);
}

} // namespace fightkit
