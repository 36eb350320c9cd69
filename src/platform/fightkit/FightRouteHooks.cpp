/*
 * Leads out of a match by hiding the current screen and showing the next one, whose path comes
 * from the configuration for the main menu and after-battle screens. The main-menu and next-battle
 * routes end the match first.
 */
#include "platform/fightkit/FightRouteHooks.hpp"

#include "platform/engine/Log.hpp"
#include "platform/fightkit/FightFramework.hpp"
#include "platform/fightkit/FightScreen.hpp"

namespace fightkit {

void FightRouteHooks::mainMenuRoute(float) {
    FightFramework::EndMatch();
    FightFramework::HideFightScreen(FightFramework::currentScreen);
    const std::string& path = FightFramework::fightConfig.screenOptions.mainMenuScreen;
    if (path.empty()) {
        engine::Log::error("FightFramework.ShowMainMenuScreen: no main menu screen is configured");
        // By now the match is ended and the old screen hidden, so no screen is shown in its place.
        return;
    }
    FightFramework::ShowFightScreen(path);
}

void FightRouteHooks::afterBattleRoute(float fadeTime) {
    FightFramework::HideFightScreen(FightFramework::currentScreen);
    const std::string& path = FightFramework::fightConfig.screenOptions.afterBattleScreen;
    if (path.empty()) {
        engine::Log::error("FightFramework.ShowAfterBattleScreen: no after-battle screen is configured; "
                           "going to the main menu");
        // The call is virtual, so a game's own main-menu route also serves this fallback, which
        // ends the match too.
        mainMenuRoute(fadeTime);
        return;
    }
    FightFramework::ShowFightScreen(path);
}

void FightRouteHooks::nextBattleRoute(float) {
    FightFramework::EndMatch();
    FightFramework::HideFightScreen(FightFramework::currentScreen);
    FightFramework::ShowFighterSelectScreen();
}

void FightRouteHooks::afterBattleOption(AfterBattleScreen&, int option) {
    switch (option) {
    // Options go through the framework's show operations rather than calling the routes above
    // directly.
    case 0: FightFramework::ShowBattleLoadingScreen(); break;
    case 1: FightFramework::ShowFighterSelectScreen(); break;
    case 2: FightFramework::ShowStageSelectScreen(); break;
    case 3: FightFramework::ShowMainMenuScreen(); break;
    case 4: FightFramework::ShowNextBattleScreen(); break;
    default: break;
    }
}

} // namespace fightkit
