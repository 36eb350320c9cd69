/*
 * Leads from a finished match to the next screen. The main-menu and next-battle routes fade in,
 * end the match, hide the current screen and then ask FightBridgeScript for a menu, while the
 * after-battle route opens the configured screen or falls back to the main menu. It leaves the
 * result in the bridge's Category, which nextMapBattle reads to tell a won map fight from a lost
 * one. Won map levels can also run mapOfferCycle, whose position is kept in
 * GameConstants::MapWinCounter.
 */
#include "fight/GameRouteHooks.hpp"

#include <string>

#include "fight/FightBridgeScript.hpp"
#include "menus/VersusMenuListener.hpp"
#include "monetisation/AdConstants.hpp"
#include "monetisation/AdController.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/KeyValueStore.hpp"
#include "platform/engine/Log.hpp"
#include "platform/fightkit/FightFramework.hpp"
#include "platform/fightkit/ScreenFade.hpp"
#include "state/BackgroundMusicController.hpp"
#include "state/GameConstants.hpp"

namespace game {

using fightkit::FightFramework;
using fightkit::MatchMode;

namespace {

constexpr const char* kRemoveAdsPopup = "SubMenus/RemoveAdsPopup";
constexpr const char* kCharacterUnlockPopup = "SubMenus/CharacterUnlockPopup";

// The picture comes back from the show operation's fade.
void fadeIn(float fadeTime) {
    const auto& screens = FightFramework::fightConfig.screenOptions;
    fightkit::ScreenFade::StartFade(true, fadeTime, 0.f, screens.screenFadeColor);
}

// The bridge every route hands over to; a missing one is logged under the route.
engine::Handle<FightBridgeScript> bridge(const char* route) {
    auto b = FightBridgeScript::bInstance;
    if (!b) engine::Log::error(std::string("FightFramework.") + route + ": there is no fight bridge");
    return b;
}

// Only checks that the setting is filled; the bridge opens the menu, not this path. The callers
// ask after the match has ended and its screen is hidden, so an empty setting stops them at that
// point.
bool mainMenuConfigured(const char* route) {
    if (!FightFramework::fightConfig.screenOptions.mainMenuScreen.empty()) return true;
    engine::Log::error(std::string("FightFramework.") + route + ": no main menu screen is configured");
    return false;
}

// A popup that cannot be spawned is only logged, so the offer cycle still advances past it.
void open(const char* path) {
    if (!engine::Engine::current().spawn(path))
        engine::Log::warning(std::string("FightFramework.ShowNextBattleScreen: \"") + path +
                             "\" is not there; the offer is skipped");
}

// Zero counts as a multiple of every step, and step itself must not be zero.
bool multipleOf(int value, int step) { return value % step == 0; }

} // namespace

void GameRouteHooks::mainMenuRoute(float fadeTime) {
    fadeIn(fadeTime);
    FightFramework::EndMatch();
    FightFramework::HideFightScreen(FightFramework::currentScreen);
    if (!mainMenuConfigured("ShowMainMenuScreen")) return;
    auto b = bridge("ShowMainMenuScreen");
    // matchMode is read after EndMatch, so this choice depends on EndMatch leaving the mode as it
    // was. nextBattleRoute relies on the same.
    if (!b) return;
    // After the tutorial fight the player picks a fighter before anything else.
    if (FightFramework::matchMode == MatchMode::TutorialMode) b->playerMenuCalled();
    else b->mainMenuCalled();
}

void GameRouteHooks::afterBattleRoute(float fadeTime) {
    fadeIn(fadeTime);
    FightFramework::HideFightScreen(FightFramework::currentScreen);
    const std::string& path = FightFramework::fightConfig.screenOptions.afterBattleScreen;
    // A screen the game has not built yet counts as none: the player still gets back to a menu.
    if (path.empty() || !engine::Engine::current().hasTemplate(path)) {
        engine::Log::error("FightFramework.ShowAfterBattleScreen: no after-battle screen \"" + path +
                           "\"; going to the main menu");
        // This fallback also ends the match, which the after-battle route does not do itself when
        // its screen opens.
        mainMenuRoute(fadeTime);
        return;
    }
    engine::Log::debug("After battle: lose " + std::string(GameConstants::lose ? "true" : "false") + ", whoWin " +
                       std::to_string(GameConstants::whoWin));
    // Either sign of a defeat, lose or whoWin at 2, withholds the "me" mark that nextMapBattle
    // looks for. A missing bridge costs only the mark; the screen still opens.
    if (auto b = bridge("ShowAfterBattleScreen"))
        b->Category = GameConstants::lose || GameConstants::whoWin == 2 ? "" : "me";
    FightFramework::ShowFightScreen(path);
}

void GameRouteHooks::nextBattleRoute(float fadeTime) {
    fadeIn(fadeTime);
    FightFramework::EndMatch();
    FightFramework::HideFightScreen(FightFramework::currentScreen);
    if (!mainMenuConfigured("ShowNextBattleScreen")) return;
    switch (FightFramework::matchMode) {
    case MatchMode::MapMode: nextMapBattle(); break;
    case MatchMode::KnockoutMode:
        if (auto b = bridge("ShowNextBattleScreen")) b->GoToKnockoutModeScreen();
        break;
    case MatchMode::MultiplayerMode:
        if (auto b = bridge("ShowNextBattleScreen")) b->mainMenuCalled();
        break;
    default: break;
    }
}

void GameRouteHooks::afterBattleOption(fightkit::AfterBattleScreen& screen, int option) {
    if (option == 3 || option == 4) {
        // The music controller may be absent; the framework's handling of the option follows in
        // either case.
        if (const auto music = BackgroundMusicController::mInstance) {
            music->playBgsound(music->bgSound);
            music->StopCrowdSound();
        }
    }
    FightRouteHooks::afterBattleOption(screen, option);
}

void GameRouteHooks::nextMapBattle() {
    auto b = bridge("ShowNextBattleScreen");
    if (!b) return;
    // A fight not marked as won goes straight back to the map, with no offer and no boss or
    // fifth-level exception.
    if (b->Category != "me") {
        b->GoToMapModeScreen();
        return;
    }
    const int episode = GameConstants::EpisodeNumber;
    const int level = GameConstants::MapLevelNo;
    // A won boss level goes on through its level-end cut-scene instead.
    if ((episode <= 2 && level == 5) || (episode >= 3 && level == 10)) return;

    if (const auto versus = VersusMenuListener::share; versus.assigned()) {
        // The offer is decided by the versus screen's mapModeLevel, while the boss and fifth-level
        // rules use MapLevelNo. Changing how one is set does not move the other.
        if (multipleOf(versus->mapModeLevel, 3)) mapOfferCycle();
    } else {
        engine::Log::warning("FightFramework.ShowNextBattleScreen: no versus screen has told the map level; "
                             "no offer this time");
    }
    // Every fifth level the high-score board has opened the practice game itself.
    if (multipleOf(level, 5)) return;
    b->GoToMapModeScreen();
}

void GameRouteHooks::mapOfferCycle() {
    AdController::TryHideBannerAd(AdController::BannerAdTypes::MREC_ADNETWORK);
    const int level = GameConstants::MapLevelNo;
    // A reference to the shared counter, so the steps below persist from one won level to the
    // next.
    int& counter = GameConstants::MapWinCounter;
    // On levels that are also multiples of 5, such as 15, neither popup opens, yet the counter
    // still moves on.
    if (counter == 1 && AdConstants::shouldDisplayAds() && !multipleOf(level, 5)) open(kRemoveAdsPopup);
    if (counter == 2 && GameConstants::shoudDisplayUnlockAllCharBtn() &&
        engine::Engine::current().store().getInt("AllPlayersUnlocked", 0) != 1 && !multipleOf(level, 5))
        open(kCharacterUnlockPopup);
    // While an offer is still open the cycle skips its quiet step.
    if (counter == 4 && (GameConstants::getBeltInapp() != 1 || AdConstants::shouldDisplayAds() ||
                         GameConstants::shoudDisplayUnlockAllCharBtn()))
        counter = 1;
    // From 1 the counter runs 2, 3, 4. At 4 with an offer still open it has just been set to 1 and
    // becomes 2 here, so the next run is the character-unlock step. With no offer open it becomes
    // 5 and wraps to 1, the remove-ads step.
    counter += 1;
    if (counter == 5) counter = 1;
}

} // namespace game
