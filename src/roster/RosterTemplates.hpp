#pragma once
// The roster's screen templates: the player menu with its players panel ("Menus/PlayerMenu").
namespace engine {
class Engine;
}

namespace game {

void registerRosterTemplates(engine::Engine& engine);

} // namespace game
