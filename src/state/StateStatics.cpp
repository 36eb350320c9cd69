/*
 * Puts the game's shared statics back to the values they had at process start. The list below
 * copies each value during static initialisation, and resetStateStatics() writes the copies back
 * in list order. The two halves meet only in kStart, so the reset needs no values of its own, and
 * a changed initial value in a header is picked up without an edit here.
 */
#include "state/StateStatics.hpp"

#include "state/BackgroundMusicController.hpp"
#include "state/GameConstants.hpp"
#include "state/GameModeManager.hpp"
#include "state/ItemCollectingController.hpp"
#include "state/MapProgressManager.hpp"
#include "state/StartValues.hpp"

namespace game {

namespace {

using G = GameConstants;

// Each entry keeps a reference to its static and a copy of its value, so the headers that define
// the statics must stay included above: that is what has them initialised before this list. A new
// static has to be named here as well, or it keeps its last value through a reset. For example,
// MapProgressManager::Episode is copied as 1; if play moves it to 3, the reset makes it 1 again,
// and level 7's key ends in 17251 instead of 17253.
const StartValues kStart{
    // design tables
    G::hyperModeLevelNum,
    // run state: flags and menu flow
    G::isfirstTime, G::GameOn, G::MainMenu, G::isfirstAd, G::levelsMenu, G::counterlevel, G::EpisodeMenu, G::koMode,
    G::arcadeMode, G::multiPlayerMode, G::mode, G::winner, G::isInternetConnected, G::pauseAdCount, G::testingVar,
    G::SummaryMenu, G::isReplayVideoSupported, G::spinWheel, G::soundcheck, G::comboMove, G::FreeSpin,
    G::isRewardedPlay, G::isHyperAfterBattle, G::isPlayerHurts, G::selfDefenceButtonsBool, G::challengeCompleted,
    // run state: map, episode, knockout, endless
    G::MapLevelNo, G::EpisodeNumber, G::CurrentBelt, G::MaximumLevelPlayed, G::initialMaximumLevelPlayed,
    G::MapWinCounter, G::isMapLose, G::Player1index, G::Player2index, G::multiplexerForMP, G::randomCounter,
    G::randomHealthValue, G::KOMissionNo, G::KOMisions, G::KOcurrentTime, G::reqNo, G::usedNo, G::Totalwins,
    G::arcadeEnemyIndex, G::enemyIndexUpdate, G::lifePointsUpdate, G::PlayFirstTime, G::trialPlayer1,
    G::trialPlayer2,
    // run state: rounds and results
    G::RoundCounter, G::currentRound, G::whoWin, G::lose, G::pin, G::PinUpCheck, G::isPinUp, G::PlayerLife,
    G::EnemyLife, G::playerLife, G::enemyLife, G::playerStamina, G::enemyStamina,
    // run state: tag team
    G::PlayerSwitch, G::EnemySwitch, G::PLayer1True, G::Enemy1True, G::PLayer1Back, G::TutorialSwitchCheck,
    G::CheckTheSwitchButtonForTutorial, G::SwitchCheck, G::checkTag, G::ExceptPlayerSwitch, G::firstTimeCheckEnemy,
    G::NewTagSwitch, G::shouldResetValue, G::shouldResetValueEnemy, G::Player1Health, G::Player2Health,
    G::Enemy1Health, G::Enemy2Health, G::PlayerHealthCurrent, G::EnemyHealthCurrent, G::player1ResetPos,
    G::player2ResetPos, G::enemy1ResetPos, G::enemy2ResetPos, G::TagHandler, G::Player1run, G::Player2run,
    G::switchPlayersAfter, G::switchingOpponent, G::isTutorial,
    // run state: combos, cards, upgrades
    G::claimedCards, G::comboGet, G::comboAdvance, G::comboCheck, G::CardIndex, G::isTwoPlayersInCombo,
    G::Isperfect, G::playernumb, G::prefab1, G::comboPlayer1, G::combopla1, G::combopla2, G::reward, G::Health,
    G::Speed, G::Power,
    // control pad
    G::ControlPad, G::ControlPadButtons,
    // the level map's key numbers and the mode value
    MapProgressManager::PlayerNumber, MapProgressManager::PlayerNumber2, MapProgressManager::Episode,
    GameModeManager::mode, GameModeManager::tournamentMatchNumber, GameModeManager::tournamentTotalMatches,
    GameModeManager::tornamentPlayingTeams,
    // the published player
    BackgroundMusicController::mInstance,
    // the collect effect
    ItemCollectingController::_instance, ItemCollectingController::instance,
};

} // namespace

// Restoring leaves the stored copies unchanged, so this can run any number of times. It assigns
// statics only; stars already saved under their keys stay in the store.
void resetStateStatics() { kStart.restore(); }

} // namespace game
