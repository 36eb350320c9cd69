/*
 * Ties the framework's screens to the game's own state and menus. The selection hooks fill the
 * config's two character slots in order: the first goes to the current player, and only once it is
 * taken does a chosen or hovered index count for the opponent. The exits hand over to the bridge
 * or the mode selection before destroying their screen.
 */
#include "fight/GameScreenHooks.hpp"

#include "fight/FightBridgeScript.hpp"
#include "menus/DefaultLevelsMenu.hpp"
#include "platform/engine/Log.hpp"
#include "platform/fightkit/FightCamera.hpp"
#include "platform/fightkit/FightFramework.hpp"
#include "platform/fightkit/FightOptionsScreen.hpp"
#include "platform/fightkit/FighterSelectScreen.hpp"
#include "platform/fightkit/LevelsScreen.hpp"
#include "state/GameConstants.hpp"

namespace game {

using fightkit::FightFramework;

void GameScreenHooks::fightCameraStart(fightkit::FightCamera& camera) {
    if (camera.player2) camera.player2->setPosition(GameConstants::enemy2ResetPos);
}

void GameScreenHooks::optionsScreenExit(fightkit::FightOptionsScreen& screen) {
    engine::Log::debug("Options screen: back to the main menu");
    FightFramework::EnableCanvasScaler();
    if (auto bridge = FightBridgeScript::bInstance) bridge->mainMenuCalled();
    else engine::Log::error("FightOptionsScreen.GoToMainMenuScreen: there is no fight bridge");
    if (screen.hasObject()) screen.object().destroy();
}

void GameScreenHooks::levelsScreenBack(fightkit::LevelsScreen& screen) {
    // If the mode selection does not open, the levels screen stays, so the player still has a
    // menu.
    if (!DefaultLevelsMenu::openModeSelection("LevelsScreen.GoBack")) return;
    if (screen.hasObject()) screen.object().destroy();
}

void GameScreenHooks::chooseCharacter(fightkit::FighterSelectScreen& screen, int index) {
    const fightkit::FightConfig& config = FightFramework::fightConfig;
    // One call fills at most one slot. In story mode the opponent is not picked here.
    if (!config.player1Character) screen.TrySelectCharacter(GameConstants::getCurrentPlayer(), 1);
    else if (!config.player2Character && FightFramework::matchMode != fightkit::MatchMode::StoryMode)
        screen.TrySelectCharacter(index, 2);
}

void GameScreenHooks::chooseHovered(fightkit::FighterSelectScreen& screen) {
    const fightkit::FightConfig& config = FightFramework::fightConfig;
    // Takes the opponent from p2HoverIndex, which hoverCharacter keeps, and makes no exception for
    // story mode.
    if (!config.player1Character) screen.TrySelectCharacter(GameConstants::getCurrentPlayer(), 1);
    else if (!config.player2Character) screen.TrySelectCharacter(screen.p2HoverIndex, 2);
}

void GameScreenHooks::hoverCharacter(fightkit::FighterSelectScreen& screen, int player, int index) {
    if (index < 0 || screen.closing) return;
    // An index must satisfy both limits: with maxima of 9 and 6, index 7 is ignored.
    if (index > screen.GetMaxCharacterIndex() || index > screen.GetMaxOpponentIndex()) return;
    if (player == 2) screen.p2HoverIndex = index;
    else screen.p1HoverIndex = GameConstants::getCurrentPlayer();
}

} // namespace game
