/*
 * Stages the end of an endless run with two placed fighters, then hands the game back. The first
 * frame puts the beaten fighter and the winner on their marks, keeps both handles, hides the pad
 * and queues StartGame by name. StartGame brings back the background music, stops the crowd and
 * closes the scene, passing on the handles kept earlier.
 */
#include "cutscenes/InfiniteEndCutSceneListener.hpp"

#include "fight/FightBridgeScript.hpp"
#include "platform/engine/HandleRemap.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/SoundPlayer.hpp"
#include "platform/engine/ui/Text.hpp"
#include "state/BackgroundMusicController.hpp"

namespace game {

void InfiniteEndCutSceneListener::onFirstFrame() {
    muteWhenSoundOff({audioSource1, audioSource2});
    const auto bridge = FightBridgeScript::bInstance;
    if (!bridge) engine::Log::warning("InfiniteEndCutSceneListener: no fight bridge to take the winner from");
    defeatedPlayer = placeFighter("DefeatedPlayer", currentFighter(), defeatedPlayerPosition, "the player's fighter",
                                  defeatedPlayerName);
    // With no bridge the index handed over is -1, so the scene still runs after the warning rather
    // than stopping here.
    currentPlayer = placeFighter("CurrentPlayer", opponentAt(bridge ? bridge->enemyIndex : -1), currentPlayerPostion,
                                 "the winning opponent", currentPlayerName);
    storeAndHidePad();
    // Looked up by this string, so it must match the name in declareOperations.
    callLater("StartGame", kHandOver);
}

void InfiniteEndCutSceneListener::StartGame() {
    if (!beginHandOver()) return;
    if (const auto music = BackgroundMusicController::instance()) {
        music->playBgsound(music->bgSound);
        music->StopCrowdSound();
    }
    closeScene({defeatedPlayer, currentPlayer});
}

void InfiniteEndCutSceneListener::remapHandles(engine::HandleRemap& remap) {
    ComponentOf<InfiniteEndCutSceneListener, PlacedFightersSceneBase>::remapHandles(remap);
    for (auto* h : {&defeatedPlayerPosition, &currentPlayerPostion, &defeatedPlayer, &currentPlayer}) remap(*h);
    remap(defeatedPlayerName);
    remap(currentPlayerName);
    remap(audioSource1);
    remap(audioSource2);
}

void InfiniteEndCutSceneListener::declareOperations(engine::Operations<InfiniteEndCutSceneListener>& ops) {
    ops.add("StartGame", &InfiniteEndCutSceneListener::StartGame);
}

} // namespace game
