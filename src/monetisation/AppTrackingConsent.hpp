#pragma once
// AppTrackingConsent: the first scene's start-up step. It leaves the first scene for the next one in
// the build list, exactly once. The consent questions it asks first come with the consent flow.
#include "platform/engine/Component.hpp"

namespace game {

class AppTrackingConsent : public engine::ComponentOf<AppTrackingConsent> {
public:
    bool hasCalledSceneShift = false;

    void onFirstFrame() override;
    // Loads the scene with the next build index; a second call does nothing.
    void SceneShift();

    static void declareOperations(engine::Operations<AppTrackingConsent>& ops);
};

} // namespace game
