#pragma once
// PauseScreen: the game's base for the fight's pause screen. The framework opens it when a fight
// pauses and closes it when the fight goes on; the game's screen on top of it says what leaving,
// resuming and the store link do. Alone it resumes, leaves to the main menu and opens the maker's
// page in the store.
#include "platform/fightkit/FightScreen.hpp"

namespace game {

class PauseScreen : public engine::ComponentOf<PauseScreen, fightkit::FightScreen> {
public:
    PauseScreen();

    virtual void GoToMainMenu();
    virtual void ResumeGame();
    // The maker's page in the store ("links.moreGames" of the settings).
    virtual void MoreGamesLink();

    static void declareOperations(engine::Operations<PauseScreen>& ops);
};

} // namespace game
