#pragma once
// The roster's screen templates: the player menu with its players panel ("Menus/PlayerMenu"), the
// profile screen and its fighter-unlock dialog.
namespace engine {
class Engine;
}

namespace game {

void registerRosterTemplates(engine::Engine& engine);

} // namespace game
