#include "minigames/MiniGamesStatics.hpp"

#include "minigames/MiniGameDialogueListener.hpp"
#include "minigames/MiniGameSummary.hpp"
#include "minigames/PracticeWithMachineListener.hpp"

namespace game {

void resetMiniGamesStatics() {
    MiniGameSummary::share = {};
    MiniGameDialogueListener::Share = {};
    PracticeWithMachineListener::Share = {};
}

} // namespace game
