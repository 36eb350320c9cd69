#pragma once
// The scenes of the build list and what each holds.
namespace engine {
class Engine;
}

namespace app {

// Scene 0: the consent step, which moves on to the next scene.
void buildConsentScene(engine::Engine& engine);
// Scene 1: the persistent managers and the timed loader of the menu scene.
void buildManagersScene(engine::Engine& engine);
// Scene 2, "MainMenu": the main camera, the canvas and the shared header.
void buildMenuScene(engine::Engine& engine);

} // namespace app
