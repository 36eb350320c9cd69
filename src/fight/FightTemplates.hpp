#pragma once
// The fight layer's templates: "Prefabs/Fight Bridge" with its character and stage screens, the
// battle loading screen, the battle HUD (named as the framework's battle screen unless the
// configuration already names one), and the "MC_Controller" graph the menu models play through
// (unless the roster brought its own).
namespace engine {
class Engine;
}

namespace game {

void registerFightTemplates(engine::Engine& engine);

} // namespace game
