/*
 * Supplies the default actions of the pause screen, run by the names registered at the end;
 * leaving and resuming both lift the framework's pause.
 */
#include "fight/PauseScreen.hpp"

#include <string>

#include "platform/engine/Device.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Settings.hpp"
#include "platform/fightkit/FightFramework.hpp"

namespace game {

using fightkit::FightFramework;

PauseScreen::PauseScreen() {
    canvasPreview = true;
    wrapInput = true;
}

// The pause is lifted before the main menu is shown, so the menu does not open on a paused
// framework.
void PauseScreen::GoToMainMenu() {
    FightFramework::SetPaused(false);
    FightFramework::ShowMainMenuScreen();
}

void PauseScreen::ResumeGame() { FightFramework::SetPaused(false); }

void PauseScreen::MoreGamesLink() {
    const std::string link = engine().settings().textOr("links.moreGames", "");
    if (link.empty()) engine::Log::error(std::string(typeName()) + ".MoreGamesLink: the settings have no links.moreGames");
    else engine::Device::current().openUrl(link);
}

// MoreGamesLink and moreGames reach the same method; since the methods are virtual, a derived
// screen's override is what runs.
void PauseScreen::declareOperations(engine::Operations<PauseScreen>& ops) {
    ops.add("GoToMainMenu", &PauseScreen::GoToMainMenu);
    ops.add("ResumeGame", &PauseScreen::ResumeGame);
    ops.add("MoreGamesLink", &PauseScreen::MoreGamesLink);
    ops.add("moreGames", &PauseScreen::MoreGamesLink);
}

} // namespace game
