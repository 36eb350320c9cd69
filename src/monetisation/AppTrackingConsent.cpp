#include "monetisation/AppTrackingConsent.hpp"

#include "platform/engine/Engine.hpp"


namespace game {

void AppTrackingConsent::onFirstFrame() { SceneShift(); }

void AppTrackingConsent::SceneShift() {
    if (hasCalledSceneShift) return;
    hasCalledSceneShift = true;
    engine().loadScene(engine().activeSceneIndex() + 1);
}

void AppTrackingConsent::declareOperations(engine::Operations<AppTrackingConsent>& ops) {
    ops.add("SceneShift", &AppTrackingConsent::SceneShift);
}

} // namespace game
