/*
 * Default reactions of the fight screens, which a subclass can override one at a time. Leaving the
 * options or levels screen brings up the main menu and destroys the screen's object. On the
 * selection screen, hoverCharacter moves a player's cursor, and the two choose methods hand an
 * index to TrySelectCharacter for the first player whose character is still unset.
 */
#include "platform/fightkit/FightScreenHooks.hpp"

#include "platform/engine/Engine.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/ui/CanvasScaler.hpp"
#include "platform/fightkit/FightFramework.hpp"
#include "platform/fightkit/FightOptionsScreen.hpp"
#include "platform/fightkit/FighterSelectScreen.hpp"
#include "platform/fightkit/LevelsScreen.hpp"

namespace fightkit {

void FightScreenHooks::fightCameraStart(FightCamera&) {}

void FightScreenHooks::canvasScaler(bool enabled) {
    if (!engine::Engine::exists()) return;
    const auto canvas = engine::Engine::current().findWithTag("Canvas");
    // Without an engine or a tagged object the switch is silently dropped.
    if (!canvas) return;
    if (auto scaler = canvas->get<engine::CanvasScaler>()) scaler->setEnabled(enabled);
}

void FightScreenHooks::optionsScreenExit(FightOptionsScreen& screen) {
    FightFramework::ShowMainMenuScreen();
    if (screen.hasObject()) screen.object().destroy();
}

void FightScreenHooks::levelsScreenBack(LevelsScreen& screen) {
    FightFramework::ShowMainMenuScreen();
    if (screen.hasObject()) screen.object().destroy();
}

void FightScreenHooks::chooseCharacter(FighterSelectScreen& screen, int index) {
    const FightConfig& config = FightFramework::fightConfig;
    // Player 1 is filled first, so the same call made twice picks for player 1, then for player 2.
    if (!config.player1Character) screen.TrySelectCharacter(index, 1);
    else if (!config.player2Character && FightFramework::matchMode != MatchMode::StoryMode) screen.TrySelectCharacter(index, 2);
}

void FightScreenHooks::chooseHovered(FighterSelectScreen& screen) {
    const FightConfig& config = FightFramework::fightConfig;
    if (!config.player1Character) screen.TrySelectCharacter(screen.p1HoverIndex, 1);
    else if (!config.player2Character) screen.TrySelectCharacter(screen.p2HoverIndex, 2);
}

void FightScreenHooks::hoverCharacter(FighterSelectScreen& screen, int player, int index) {
    if (index < 0 || screen.closing) return;
    // The highest index is itself allowed; anything outside the list leaves the cursor where it
    // was.
    if (index > (player == 2 ? screen.GetMaxOpponentIndex() : screen.GetMaxCharacterIndex())) return;
    (player == 2 ? screen.p2HoverIndex : screen.p1HoverIndex) = index;
}

} // namespace fightkit
