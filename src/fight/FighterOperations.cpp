/*
 * Ties operation names to the static methods that carry them out, so that a delayed call by name
 * on a fighter controller reaches the game's code. The names have to be in place before such a
 * call uses one.
 */
#include "fight/FighterOperations.hpp"

#include "fight/FighterCountOut.hpp"
#include "fight/FighterEndlessRun.hpp"
#include "fight/FighterKnockDown.hpp"
#include "fight/FighterRoundEnd.hpp"
#include "platform/fightkit/FighterController.hpp"

namespace game {

void addFighterOperations() {
    using fightkit::FighterController;
    // FighterRoundEnd and FighterEndlessRun pass names from this list to callLater as plain
    // strings, so a name changed here has to change at the call too.
    FighterController::AddOperation("InstantiateRoundEndCutscene", &FighterRoundEnd::InstantiateRoundEndCutscene);
    FighterController::AddOperation("TimerCountDown", &FighterCountOut::TimerCountDown);
    FighterController::AddOperation("Continue", &FighterCountOut::Continue);
    FighterController::AddOperation("PinUp", &FighterKnockDown::PinUp);
    FighterController::AddOperation("DontPinUp", &FighterKnockDown::DontPinUp);
    FighterController::AddOperation("StartOutro", &FighterCountOut::StartOutro);
    FighterController::AddOperation("EndGameWithOutro", &FighterCountOut::EndGameWithOutro);
    FighterController::AddOperation("EndGameWithCinamaticOutro", &FighterCountOut::EndGameWithCinamaticOutro);
    // InstantiateCutScenc and InstantiateCutscene are separate operations: this one belongs to the
    // count-out, the other, added last, to the endless run. The spelling is what keeps them apart.
    FighterController::AddOperation("InstantiateCutScenc", &FighterCountOut::InstantiateCutScenc);
    FighterController::AddOperation("AfterCutscene", &FighterCountOut::AfterCutscene);
    FighterController::AddOperation("PauseButtonActive", &FighterCountOut::PauseButtonActive);
    FighterController::AddOperation("SetMoveToOutro", &FighterCountOut::SetMoveToOutro);
    FighterController::AddOperation("KillMove", &FighterCountOut::KillMove);
    FighterController::AddOperation("enemyIndexUpdation", &FighterEndlessRun::enemyIndexUpdation);
    FighterController::AddOperation("InstantiateGamePLay", &FighterEndlessRun::InstantiateGamePLay);
    FighterController::AddOperation("InstantiateCutscene", &FighterEndlessRun::InstantiateCutscene);
}

} // namespace game
