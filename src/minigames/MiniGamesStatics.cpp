#include "minigames/MiniGamesStatics.hpp"

#include "minigames/MiniGameDialogueListener.hpp"
#include "minigames/MiniGameSummary.hpp"
#include "minigames/PlayerM2Controller.hpp"
#include "minigames/PracticeWithMachineListener.hpp"

namespace game {

void resetMiniGamesStatics() {
    MiniGameSummary::share = {};
    MiniGameDialogueListener::Share = {};
    PlayerM2Controller::share = {};
    PracticeWithMachineListener::Share = {};
}

} // namespace game
