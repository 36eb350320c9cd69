/*
 * Gathers the fight layer's static members in one StartValues object and puts them back on
 * request. The object is built during static initialisation, so it meets the statics before a
 * fight has changed them, and resetFightStatics then hands the work to its restore call.
 */
#include "fight/FightStatics.hpp"

#include "fight/AiSwitch.hpp"
#include "fight/BattleGUI.hpp"
#include "fight/ComboManager.hpp"
#include "fight/CommentoryController.hpp"
#include "fight/DefaultBattleGUI.hpp"
#include "fight/DefaultLoadingBattleScreen.hpp"
#include "fight/DefaultPauseScreen.hpp"
#include "fight/FightBridgeScript.hpp"
#include "fight/FighterCountOut.hpp"
#include "fight/GameStatsScript.hpp"
#include "fight/InGameEffectsMenuManager.hpp"
#include "fight/InfiniteEndDialog.hpp"
#include "fight/MiniWarmUpMenuListener.hpp"
#include "fight/PinUpDialogListener.hpp"
#include "fight/RoundAlertDialoge.hpp"
#include "fight/RoundEndListener.hpp"
#include "fight/RoundImageHandler.hpp"
#include "fight/TutorialManager.hpp"
#include "fight/midroundinterstitalpause.hpp"
#include "state/StartValues.hpp"

namespace game {

namespace {

// A static that is missing from this list keeps its value across a reset, so one added to a fight
// class needs an entry here as well. The headers above must stay included ahead of this
// definition, as it names their members directly.
const StartValues kStart{
    FightBridgeScript::bInstance,           FightBridgeScript::state, FightBridgeScript::rand,
    DefaultBattleGUI::Share,                DefaultBattleGUI::ControlPadPauseButton,
    DefaultLoadingBattleScreen::Share,      BattleGUI::pla3,
    RoundImageHandler::Share,               FighterCountOut::clockBeforeCountOut,
    ComboManager::Share,                    ComboManager::ControlPadInputButtons,
    ComboManager::ControlPadButtons,        AiSwitch::Share,
    RoundAlertDialoge::Share,               midroundinterstitalpause::notfrommidround,
    // the knock-down offers
    RoundEndListener::Share,                PinUpDialogListener::Share,
    InfiniteEndDialog::share,               MiniWarmUpMenuListener::Share,
    // the pause screen and the in-fight effects
    DefaultPauseScreen::Share,              DefaultPauseScreen::hud,
    InGameEffectsMenuManager::mInstance,    CommentoryController::instance,
    GameStatsScript::ownTeamGoals,          GameStatsScript::otherTeamGoals,
    GameStatsScript::ownTeamAttacks,        GameStatsScript::otherTeamAttacks,
    GameStatsScript::ownTeamCorner,         GameStatsScript::otherTeamCorner,
    GameStatsScript::ownTeamPasses,         GameStatsScript::otherTeamPasses,
    // the tutorial
    TutorialManager::share,                 TutorialManager::ControlPadInputButtons,
};

} // namespace

// Can be called repeatedly: kStart is const, so the same record serves each reset.
void resetFightStatics() { kStart.restore(); }

} // namespace game
