#include "app/Game.hpp"

namespace app {

// The build list, in order. The consent scene comes first, the managers' scene second and the
// menu scene third; each subsystem fills its scene as it lands.
void registerGame(engine::Engine& engine) {
    engine.addScene("Consent", [](engine::Engine&) {});
    engine.addScene("Managers", [](engine::Engine&) {});
    engine.addScene("MainMenu", [](engine::Engine&) {});
}

} // namespace app
