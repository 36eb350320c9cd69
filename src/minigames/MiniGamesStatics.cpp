#include "minigames/MiniGamesStatics.hpp"

#include "minigames/MiniGameDialogueListener.hpp"
#include "minigames/MiniGameSummary.hpp"

namespace game {

void resetMiniGamesStatics() {
    MiniGameSummary::share = {};
    MiniGameDialogueListener::Share = {};
}

} // namespace game
