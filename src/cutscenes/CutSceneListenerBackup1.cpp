/*
 * Stages the pause between two fights: on the first frame it puts five fighters on their markers,
 * then a delayed call ends the scene. StartGame, ResumePlay and NextMenu are the ways out, and
 * each passes beginHandOver first, so the earliest one wins and later ones do nothing. They share
 * the model handles filled in onFirstFrame, which closeWithModels destroys together with the
 * scene's root.
 */
#include "cutscenes/CutSceneListenerBackup1.hpp"

#include <string>

#include "fight/DefaultBattleGUI.hpp"
#include "fight/FightBridgeScript.hpp"
#include "fight/HudLookup.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/HandleRemap.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/SoundPlayer.hpp"
#include "platform/engine/ui/Text.hpp"
#include "state/GameConstants.hpp"

namespace game {

namespace {

constexpr const char* kLoadingAdPath = "SubMenus/Loadingad";
constexpr const char* kProfileMenuPath = "Menus/PlayerProfileMenu";

} // namespace

void CutSceneListenerBackup1::onWake() {
    CutsceneListenerBase::onWake();
    if (!soundSwitchOn()) {
        engine::Log::info("Audio Stop....!");
        muteWhenSoundOff({audioSource1, audioSource2});
    }
    // NextMenu makes the same test later: without a temporary name it opens the profile menu
    // instead of the main menu.
    if (GameConstants::getTempPlayerName().empty()) HideButton();
}

void CutSceneListenerBackup1::onFirstFrame() {
    // The time scale belongs to the engine's clock, not to this scene, so a value left by an
    // earlier screen would carry over.
    engine().clock().setTimeScale(1.0);
    const auto bridge = FightBridgeScript::bInstance;
    if (!bridge) engine::Log::warning("CutSceneListenerBackup1: no fight bridge to take the opponents from");
    // With enemyIndex 5 the beaten opponent is entry 4. With 0 it is -1, and without a bridge the
    // two indexes are -1 and -2; opponentAt gives null for each of these.
    const int next = bridge ? bridge->enemyIndex : -1;
    // The three on the player's marker all read it in this frame; it goes at the frame's end.
    defeatedPlayer = placeFighter("DefeatedPlayer", opponentAt(defeatedIndex(next)), defeatedPlayerPosition,
                                  "the beaten opponent", defeatedPlayerName);
    newPlayer = placeFighter("NewPlayer", opponentAt(next), newPlayerPosition, "the next opponent",
                             newPlayerName);
    currentPlayer = placeFighter("CurrentPlayer", currentFighter(), currentPlayerPostion, "the player's fighter",
                                 currentPlayerName);
    // The partners are fixed entries of the opponents' list: 24 needs a list of at least 25 and 30
    // one of at least 31, or opponentAt gives null.
    partner1 = placeFighter("Partner1", opponentAt(kPartner1), currentPlayerPostion, "the first partner",
                            partner1Name);
    partner2 = placeFighter("Partner2", opponentAt(kPartner2), currentPlayerPostion, "the second partner",
                            partner2Name);
    storeAndHidePad();
    GameConstants::arcadeEnemyIndex = 0;
    callLater("StartGame", kHandOver);
}

void CutSceneListenerBackup1::StartGame() {
    if (!beginHandOver()) return;
    hud::setShown(GameConstants::ControlPadButtons, true);
    hud::setShown(hud::tagged(kWinCounterTag), true);
    // parent() is called through the victories handle, so that must exist as well as the GUI.
    if (const auto& gui = DefaultBattleGUI::Share; gui && gui->victories) hud::setShown(gui->victories->parent(), true);
    closeWithModels();
}

// The way on after StratGameonAdd, which stopped the clock: without the time scale back at 1 the
// game would stay frozen after the scene has gone.
void CutSceneListenerBackup1::ResumePlay() {
    if (!beginHandOver()) return;
    engine().clock().setTimeScale(1.0);
    hud::setShown(GameConstants::ControlPadButtons, true);
    if (const auto& gui = DefaultBattleGUI::Share) hud::setShown(gui->victories, true);
    closeWithModels();
}

// Takes no hand-over, so the scene stays open for ResumePlay to close. The resume button is shown
// before the ad is spawned, so a missing ad template still leaves a way on.
void CutSceneListenerBackup1::StratGameonAdd() {
    hud::setShown(ResumeButton, true);
    engine().clock().setTimeScale(0.0);
    if (!engine().spawn(kLoadingAdPath))
        engine::Log::warning(std::string("CutSceneListenerBackup1.StratGameonAdd: \"") + kLoadingAdPath + "\" is not there");
}

void CutSceneListenerBackup1::NextMenu() {
    if (!beginHandOver()) return;
    if (!GameConstants::getTempPlayerName().empty()) {
        if (const auto bridge = FightBridgeScript::bInstance) bridge->mainMenuCalled();
        else engine::Log::warning("CutSceneListenerBackup1.NextMenu: no fight bridge to go to the main menu by");
    } else if (!engine().spawn(kProfileMenuPath)) {
        engine::Log::warning(std::string("CutSceneListenerBackup1.NextMenu: \"") + kProfileMenuPath + "\" is not there");
    }
    closeWithModels();
}

void CutSceneListenerBackup1::ShowButton() { hud::setShown(ButtonStart, true); }
void CutSceneListenerBackup1::HideButton() { hud::setShown(ButtonStart, false); }

// closeScene skips null handles, so a fighter that could not be placed needs no check here.
void CutSceneListenerBackup1::closeWithModels() {
    closeScene({defeatedPlayer, newPlayer, currentPlayer, partner1, partner2});
}

void CutSceneListenerBackup1::remapHandles(engine::HandleRemap& remap) {
    ComponentOf<CutSceneListenerBackup1, PlacedFightersSceneBase>::remapHandles(remap);
    // All handle fields of this class go through the remap, so a new one must be added too. There
    // is a list for each handle type because a loop takes pointers of one type.
    for (auto* h : {&defeatedPlayerPosition, &newPlayerPosition, &currentPlayerPostion, &ButtonStart, &ResumeButton,
                    &defeatedPlayer, &newPlayer, &currentPlayer, &partner1, &partner2})
        remap(*h);
    for (auto* h : {&defeatedPlayerName, &newPlayerName, &currentPlayerName, &partner1Name, &partner2Name}) remap(*h);
    remap(audioSource1);
    remap(audioSource2);
}

void CutSceneListenerBackup1::declareOperations(engine::Operations<CutSceneListenerBackup1>& ops) {
    ops.add("StartGame", &CutSceneListenerBackup1::StartGame);
    // A second name for StartGame; a tap and the timer compete for the same single hand-over.
    ops.add("TapToStart", &CutSceneListenerBackup1::StartGame);
    ops.add("ResumePlay", &CutSceneListenerBackup1::ResumePlay);
    ops.add("StratGameonAdd", &CutSceneListenerBackup1::StratGameonAdd);
    ops.add("NextMenu", &CutSceneListenerBackup1::NextMenu);
    ops.add("ShowButton", &CutSceneListenerBackup1::ShowButton);
    ops.add("HideButton", &CutSceneListenerBackup1::HideButton);
    ops.add("Button_Click", &CutSceneListenerBackup1::Button_Click);
}

} // namespace game
