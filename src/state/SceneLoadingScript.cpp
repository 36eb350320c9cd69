/*
 * Starts a routine that polls a scene load once a frame and copies its progress to the slider, if
 * there is one.
 */
#include "state/SceneLoadingScript.hpp"

#include <algorithm>

#include "platform/engine/Engine.hpp"
#include "platform/engine/HandleRemap.hpp"
#include "platform/engine/Log.hpp"

namespace game {

void SceneLoadingScript::LoadScene() {
    engine::Log::info("Scene Loading");
    startRoutine("LoadNewScene");
}

engine::Routine SceneLoadingScript::LoadNewScene() {
    auto load = engine().loadSceneWithProgress(engine().activeSceneIndex() + 1);
    // A progress of 0.45 shows as 0.5 and 0.9 as a full bar; the clamp holds anything higher at 1.
    while (!load->done) {
        // The load reports at most 0.9 until the new scene is activated.
        if (sliderBar) sliderBar->setValue(std::clamp(load->progress / 0.9f, 0.f, 1.f));
        // Yielding here lets frames go on between two readings.
        co_await engine::nextFrame();
    }
}

void SceneLoadingScript::remapHandles(engine::HandleRemap& r) { r(sliderBar); }

void SceneLoadingScript::declareOperations(engine::Operations<SceneLoadingScript>& ops) {
    ops.add("LoadScene", &SceneLoadingScript::LoadScene);
    ops.add("LoadNewScene", &SceneLoadingScript::LoadNewScene);
}

} // namespace game
