/*
 * Brings the game's own hooks, fighter operations and screen paths into the fighting framework's
 * shared state. It fills gaps and replaces foreign hooks but keeps what is already the game's, so
 * the bridge can call it on every wake.
 */
#include "fight/FightSetup.hpp"

#include <memory>
#include <string>

#include "fight/FighterOperations.hpp"
#include "fight/GameDamageHooks.hpp"
#include "fight/FighterOperations.hpp"
#include "fight/GameDamageHooks.hpp"
#include "fight/GameRoundHooks.hpp"
#include "fight/GameRouteHooks.hpp"
#include "fight/GameScreenHooks.hpp"
#include "fight/GameStepHooks.hpp"
#include "fight/GameStepHooks.hpp"
#include "platform/fightkit/FightFramework.hpp"

namespace game {

using fightkit::FightFramework;

namespace {

template <class Hooks, class Base>
void installIfNotGame(std::shared_ptr<Base>& slot) {
    // The cast also yields null for an empty slot, so empty and foreign slots are both filled,
    // while a hook of this type or derived from it keeps its state.
    if (!std::dynamic_pointer_cast<Hooks>(slot)) slot = std::make_shared<Hooks>();
}

// A path that is already configured wins over the game's default.
void nameIfEmpty(std::string& path, const char* gamePath) {
    if (path.empty()) path = gamePath;
}

} // namespace

void installFightHooks() {
    installIfNotGame<GameRouteHooks>(FightFramework::routeHooks);
    installIfNotGame<GameScreenHooks>(FightFramework::screenHooks);
    installIfNotGame<GameRoundHooks>(FightFramework::hooks.round);
    installIfNotGame<GameDamageHooks>(FightFramework::hooks.damage);
    installIfNotGame<GameStepHooks>(FightFramework::hooks.step);
    addFighterOperations();
    installIfNotGame<GameDamageHooks>(FightFramework::hooks.damage);
    installIfNotGame<GameStepHooks>(FightFramework::hooks.step);
    addFighterOperations();
    auto& screens = FightFramework::fightConfig.screenOptions;
    // The framework's main menu is never shown; the name only tells its routes there is one.
    nameIfEmpty(screens.mainMenuScreen, kMainMenuScreenPath);
    nameIfEmpty(screens.loadingScreen, kBattleLoadingScreenPath);
    nameIfEmpty(screens.afterBattleScreen, kAfterBattleScreenPath);
    // Comes last, once the hooks and operations are in.
    FightFramework::BindFighterTemplates();
}

} // namespace game
