/*
 * Schedules one scene change by name: onFirstFrame queues "LoadScene" to run after the delay, so
 * that string must match the one registered in declareOperations.
 */
#include "state/LoadSceneManager.hpp"

#include "monetisation/AppOpenAdManager.hpp"
#include "platform/engine/Engine.hpp"

namespace game {

void LoadSceneManager::onFirstFrame() { callLater("LoadScene", delay); }

void LoadSceneManager::LoadScene() {
    AppOpenAdManager::Instance().showShowOpenAdOnOpen = false;
    engine().loadScene(sceneName);
}

void LoadSceneManager::declareOperations(engine::Operations<LoadSceneManager>& ops) {
    ops.add("LoadScene", &LoadSceneManager::LoadScene);
}

} // namespace game
