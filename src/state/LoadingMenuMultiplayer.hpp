#pragma once
// LoadingMenuMultiplayer: the loading screen between mode selection's knockout button and the
// knockout ladder.
#include "platform/engine/Routine.hpp"
#include "state/LoadingScreen.hpp"

namespace game {

class LoadingMenuMultiplayer : public engine::ComponentOf<LoadingMenuMultiplayer, LoadingScreen> {
public:
    static constexpr const char* kTemplatePath = "SubMenus/LoadingMenuMultiplayer";
    static constexpr const char* kKnockoutLadder = "Menus/SuddenDeathTournament";
    static constexpr const char* kVersusMenu = "SubMenus/VersusMenu";
    static constexpr float kInternetCheckSeconds = 15.f;

    // Left from the online fight that never shipped: nothing starts it.
    engine::Routine InternetCheck();

    static void declareOperations(engine::Operations<LoadingMenuMultiplayer>& ops);

protected:
    bool openDestination() override;
};

} // namespace game
