#pragma once
// The roster's screen templates: the player menu with its players and gloves panels
// ("Menus/PlayerMenu"), the gloves shop ("Menus/GlovesMenu"), the profile screen and its
// fighter-unlock dialog.
namespace engine {
class Engine;
}

namespace game {

void registerRosterTemplates(engine::Engine& engine);

} // namespace game
