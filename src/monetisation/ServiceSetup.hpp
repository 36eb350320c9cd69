#pragma once
// What the managers' scene calls to bring in the services that only listen or watch.
namespace engine {
class Engine;
}

namespace game {

// The play-time counter (its switches from "analytics.session"), the push-message listener and
// the internet check with its no-internet panel above every screen; all three outlive the scene.
void placeServiceListeners(engine::Engine& engine);

} // namespace game
