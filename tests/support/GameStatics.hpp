#pragma once
// For fixtures that build a bare engine without app::Game: every static of the framework and of
// the game back to its start value, as app::Game does when a game starts and ends.
#include "cutscenes/CutscenesStatics.hpp"
#include "fight/FightStatics.hpp"
#include "menus/MenusStatics.hpp"
#include "minigames/MiniGamesStatics.hpp"
#include "monetisation/MonetisationStatics.hpp"
#include "roster/RosterStatics.hpp"
#include "platform/fightkit/FightFramework.hpp"
#include "roster/RosterStatics.hpp"
#include "state/StateStatics.hpp"

namespace testing_support {

inline void resetGameStatics() {
    fightkit::FightFramework::ResetFramework();
    game::resetStateStatics();
    game::resetFightStatics();
    game::resetMenusStatics();
    game::resetMonetisationStatics();
    game::resetRosterStatics();
    game::resetCutscenesStatics();
    game::resetMiniGamesStatics();
}

// A fixture member: the statics are fresh when the test starts and again when it ends.
struct FreshGameStatics {
    FreshGameStatics() { resetGameStatics(); }
    ~FreshGameStatics() { resetGameStatics(); }
    FreshGameStatics(const FreshGameStatics&) = delete;
    FreshGameStatics& operator=(const FreshGameStatics&) = delete;
};

} // namespace testing_support
