/*
 * Overwrites nine published statics with empty values, so code that tests one before use, as
 * MyPlayer does with GameUI::instance, takes its absent branch.
 */
#include "minigames/MiniGamesStatics.hpp"

#include "minigames/CameraFollow.hpp"
#include "minigames/GameUI.hpp"
#include "minigames/MiniGameDialogueListener.hpp"
#include "minigames/MiniGameSummary.hpp"
#include "minigames/PlatformPartController.hpp"
#include "minigames/PlayerM2Controller.hpp"
#include "minigames/PracticeWithMachineListener.hpp"
#include "minigames/ScoreHandler.hpp"
#include "minigames/SoundManager.hpp"

namespace game {

// Only the statics change here; the objects they named are not destroyed by this call.
void resetMiniGamesStatics() {
    MiniGameSummary::share = {};
    MiniGameDialogueListener::Share = {};
    PlayerM2Controller::share = {};
    PracticeWithMachineListener::Share = {};
    GameUI::instance = {};
    ScoreHandler::instance = {};
    SoundManager::instance = {};
    CameraFollow::share = {};
    PlatformPartController::platformController = {};
}

} // namespace game
