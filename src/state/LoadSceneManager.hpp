#pragma once
// LoadSceneManager: waits a few seconds of game time after its scene starts, then loads the named
// scene in place of the current one. The managers' scene uses it to hand over to the menu scene.
#include <string>

#include "platform/engine/Component.hpp"

namespace game {

class LoadSceneManager : public engine::ComponentOf<LoadSceneManager> {
public:
    float delay = 3.f;
    std::string sceneName = "MainMenu";

    void onFirstFrame() override;
    // From here on a late app-open ad is not shown at once; then the plain, blocking load.
    void LoadScene();

    static void declareOperations(engine::Operations<LoadSceneManager>& ops);
};

} // namespace game
