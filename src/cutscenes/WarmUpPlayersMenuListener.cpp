/*
 * Spawns the warm-up scene on the first frame, passes a press of the start button on to it, and
 * destroys its own object once that scene is gone. A failed spawn is only logged, and the menu
 * then stays.
 */
#include "cutscenes/WarmUpPlayersMenuListener.hpp"

#include "cutscenes/CutSceneListener.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/HandleRemap.hpp"
#include "platform/engine/KeyValueStore.hpp"
#include "platform/engine/Log.hpp"

namespace game {

void WarmUpPlayersMenuListener::onWake() { Share = selfAs<WarmUpPlayersMenuListener>(); }

void WarmUpPlayersMenuListener::onFirstFrame() {
    warmUpScene = engine().spawn(CutSceneListener::kTemplatePath);
    // Remembers that a scene once existed. Without it onFrame could not tell a scene that has
    // ended from one that was never made, and a failed spawn would take the menu down at once.
    madeScene_ = static_cast<bool>(warmUpScene);
    if (!warmUpScene) engine::Log::warning("WarmUpPlayersMenuListener: the warm-up scene could not be made");
    // With nothing stored the stage reads as 0, so the button is shown.
    if (engine().store().getInt("FirstPlay", 0) != 1 && buttonStart) buttonStart->setActive(true);
}

void WarmUpPlayersMenuListener::onFrame() {
    // The pending test keeps destroy from being asked for a second time.
    if (madeScene_ && !warmUpScene && !object().isDestroyPending()) object().destroy();
}

void WarmUpPlayersMenuListener::StartGame() {
    const auto scene = warmUpScene ? warmUpScene->get<CutSceneListener>() : engine::Handle<CutSceneListener>();
    if (!scene) {
        engine::Log::warning("WarmUpPlayersMenuListener.StartGame: no warm-up scene to hand over");
        return;
    }
    scene->StartGame();
}

void WarmUpPlayersMenuListener::remapHandles(engine::HandleRemap& remap) {
    ComponentOf<WarmUpPlayersMenuListener>::remapHandles(remap);
    remap(warmUpScene);
    remap(buttonStart);
}

void WarmUpPlayersMenuListener::declareOperations(engine::Operations<WarmUpPlayersMenuListener>& ops) {
    ops.add("StartGame", &WarmUpPlayersMenuListener::StartGame);
}

} // namespace game
