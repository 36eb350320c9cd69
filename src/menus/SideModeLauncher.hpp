#pragma once
// SideModeLauncher: how the three side modes take over from the menus, the same from the main
// menu's unlocked buttons and from the rewards that unlock them: the mini-game's screen opens, the
// header goes, and the main menu closes. The cannon game also picks its arena from the header's
// fight stages.
//
// A mini-game whose template is not there opens nothing, not even the interstitial overlay before
// it: the main menu and the header stay and the miss is logged, so the player is never left on an
// empty screen.
#include <string_view>

namespace game {

class SideModeLauncher {
public:
    SideModeLauncher() = delete;

    enum class Game { Cannon, StackBreaker, PracticeMachine };

    static constexpr const char* kLoadingAdPath = "SubMenus/Loadingad";
    static const char* templatePath(Game game);

    // Opens the mini-game (after the interstitial overlay when asked). False, with a log line
    // under `who`, when its template is not there; nothing has changed then.
    static bool launch(Game game, bool withLoadingAd, std::string_view who);
};

} // namespace game
