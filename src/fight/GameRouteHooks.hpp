#pragma once
// GameRouteHooks: the game's ways out of a match. The framework's own main-menu screen is never
// shown: the main-menu route hands over to the bridge, the after-battle route settles the result
// marker before the game's after-battle screen opens, and the next-battle route leads back to the
// map-mode menu (with the offer cycle of map fights), the knockout ladder or the main menu.
#include "platform/fightkit/FightRouteHooks.hpp"

namespace game {

class GameRouteHooks : public fightkit::FightRouteHooks {
public:
    void mainMenuRoute(float fadeTime) override;
    void afterBattleRoute(float fadeTime) override;
    void nextBattleRoute(float fadeTime) override;
    // Leaving the after-battle screens for a menu (3) or the next battle (4) brings back the menu
    // music and quiets the crowd first.
    void afterBattleOption(fightkit::AfterBattleScreen& screen, int option) override;

    // The next-battle steps of a map fight once the match is gone: the lost fight, the boss levels,
    // the offer cycle on every third level and the way back to the map-mode menu.
    static void nextMapBattle();
    // The offer cycle of `GameConstants::MapWinCounter`, run after a won map level that is a
    // multiple of 3.
    static void mapOfferCycle();
};

} // namespace game
