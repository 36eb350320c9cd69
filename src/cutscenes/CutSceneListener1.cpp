/*
 * Runs the four-fighter warm-up on models taken over by tag and hands over to the fight by timer
 * or skip. onFirstFrame resets the run, collects the models, binds those it found and queues
 * StartGame. StartGame passes beginHandOver before it starts the fight, sets the camera and closes
 * the scene with the four handles.
 */
#include "cutscenes/CutSceneListener1.hpp"

#include "monetisation/AdController.hpp"
#include "platform/engine/Camera.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/HandleRemap.hpp"
#include "platform/engine/KeyValueStore.hpp"
#include "state/BackgroundMusicController.hpp"

namespace game {

void CutSceneListener1::onFirstFrame() {
    resetRunForFight();
    player1 = takeOverTagged("Player1");
    player2 = takeOverTagged("Player2");
    player3 = takeOverTagged("Player3");
    player4 = takeOverTagged("Player4");
    clearMenusForFight(false);
    // The player's team on the P tracks, the opponents on the O tracks.
    if (player1) SetCharacterNoRootMotion("P1", player1);
    // Tag numbers and track numbers differ: "Player3" is the partner on P2, while "Player2" is the
    // first opponent on O1.
    if (player3) SetCharacterNoRootMotion("P2", player3);
    if (player2) SetCharacterNoRootMotion("O1", player2);
    if (player4) SetCharacterNoRootMotion("O2", player4);
    mainCamera = engine::Camera::main();
    callLater("StartGame", kHandOver);
    // A missing entry reads as 0 and leaves the button as it is; any other value shows it at once.
    if (engine().store().getInt("FirstPlay", 0) != 0) activateSkip();
}

void CutSceneListener1::activateSkip() {
    if (skip) skip->setActive(true);
}

void CutSceneListener1::StartGame() {
    if (!beginHandOver()) return;
    AdController::TryHideBannerAd(AdController::BannerAdTypes::BANNER);
    // The click sound also plays when the timer, not the button, brought the scene here.
    if (const auto music = BackgroundMusicController::instance()) music->playSound(music->buttonClickSound);
    StartFight();
    cameraForFight(mainCamera);
    closeScene({player1, player2, player3, player4});
}

void CutSceneListener1::remapHandles(engine::HandleRemap& remap) {
    ComponentOf<CutSceneListener1, CutsceneListenerBase>::remapHandles(remap);
    remap(mainCamera);
    remap(player1);
    remap(player2);
    remap(player3);
    remap(player4);
    remap(skip);
}

void CutSceneListener1::declareOperations(engine::Operations<CutSceneListener1>& ops) {
    ops.add("activateSkip", &CutSceneListener1::activateSkip);
    ops.add("StartGame", &CutSceneListener1::StartGame);
}

} // namespace game
