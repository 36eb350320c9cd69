/*
 * Keeps two flags, the sound switch and the rated mark, as 1 or 0 in the engine's key-value store.
 */
#include "state/ControllerScript.hpp"

#include "platform/engine/Engine.hpp"
#include "platform/engine/KeyValueStore.hpp"
#include "platform/engine/Log.hpp"
#include "state/BackgroundMusicController.hpp"

namespace game {

bool ControllerScript::isSoundOn() { return engine::Engine::current().store().getInt("soundEnabled", 1) == 1; }

void ControllerScript::toggleSoundOnOff(bool on) {
    auto& store = engine::Engine::current().store();
    // The switch has to be written before the music starts: play() reads it back through
    // isSoundOn() and would stay silent on the old value.
    store.setInt("soundEnabled", on ? 1 : 0);
    if (auto music = BackgroundMusicController::instance()) {
        if (on) music->play();
        else music->stop();
    } else {
        engine::Log::warning("ControllerScript.toggleSoundOnOff: no music controller");
    }
    engine::Log::debug("SOunds");
    // Saving comes last, so the music follows the new switch even when the flush fails.
    if (!store.flush()) engine::Log::warning("ControllerScript.toggleSoundOnOff: the sound switch is not saved yet");
}

void ControllerScript::userHasRatedApp() {
    auto& store = engine::Engine::current().store();
    store.setInt("isRatesUS", 1);
    if (!store.flush()) engine::Log::warning("ControllerScript.userHasRatedApp: the rating is not saved yet");
}

bool ControllerScript::hasUserRatedApp() { return engine::Engine::current().store().getInt("isRatesUS", 0) == 1; }

} // namespace game
