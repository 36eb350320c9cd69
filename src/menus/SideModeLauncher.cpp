/*
 * Replaces the menus with one of three side modes. launch checks the mode's template before
 * touching anything, then spawns the new screen, applies the mode's own setup, hides the header
 * and closes whichever screen asked for the game. That order means the old screens go only once
 * the new one has been requested.
 */
#include "menus/SideModeLauncher.hpp"

#include <string>

#include "fight/FightBridgeScript.hpp"
#include "menus/HeaderMenuListener.hpp"
#include "menus/MainMenuListener.hpp"
#include "minigames/MiniGameDialogueListener.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Log.hpp"
#include "state/GameConstants.hpp"

namespace game {

namespace {

// The cannon game fights in one of the header's arenas, drawn anew each time.
void chooseCannonArena() {
    const auto header = HeaderMenuListener::Share;
    if (!header || header->stages.empty()) {
        engine::Log::warning("SideModeLauncher: no header stages to fight the cannon game in");
        return;
    }
    for (auto& stage : header->stages)
        if (stage) stage->setActive(false);
    // Both ends of range can be drawn, so the upper bound is the last index: four stages give 0 to
    // 3. The empty list was turned away above, which keeps last from being -1.
    const int last = static_cast<int>(header->stages.size()) - 1;
    const auto& chosen = header->stages[static_cast<std::size_t>(engine::Engine::current().random().range(0, last))];
    if (chosen) chosen->setActive(true);
}

void hideHeader() {
    engine::Handle<engine::Object> header;
    // The bridge's header is a weak reference and may have expired; the shared header listener is
    // then the second source.
    if (const auto bridge = FightBridgeScript::bInstance) header = bridge->HeaderMenu.lock();
    if (!header && HeaderMenuListener::Share && HeaderMenuListener::Share->hasObject())
        header = HeaderMenuListener::Share->objectHandle();
    if (header) header->setActive(false);
    else engine::Log::warning("SideModeLauncher: there is no header to hide");
}

// The opener goes: the main menu, or else the bonus-game offer that asked for the game.
void closeOpener() {
    // Only one opener is closed. With a main menu present the function returns before it looks at
    // the offer.
    if (const auto menu = MainMenuListener::Share; menu && menu->hasObject()) {
        menu->object().root()->destroy();
        return;
    }
    if (const auto offer = MiniGameDialogueListener::Share; offer && offer->hasObject()) offer->object().root()->destroy();
}

} // namespace

const char* SideModeLauncher::templatePath(Game game) {
    switch (game) {
    case Game::Cannon: return "MiniGame1";
    case Game::StackBreaker: return "HyperModeManagerMain";
    case Game::PracticeMachine: return "PracticeWithMachine";
    }
    return "";
}

bool SideModeLauncher::launch(Game game, bool withLoadingAd, std::string_view who) {
    auto& engine = engine::Engine::current();
    const std::string path = templatePath(game);
    // Nothing has been spawned or hidden yet, so returning false here leaves the menus as they
    // were.
    if (!engine.hasTemplate(path)) {
        engine::Log::warning(std::string(who) + ": the mini-game \"" + path + "\" is not there yet; the main menu stays");
        return false;
    }
    if (withLoadingAd) engine.spawn(kLoadingAdPath);
    engine.spawn(path);
    if (game == Game::Cannon) chooseCannonArena();
    if (game == Game::StackBreaker) GameConstants::isPlayerHurts = false;
    hideHeader();
    closeOpener();
    return true;
}

} // namespace game
