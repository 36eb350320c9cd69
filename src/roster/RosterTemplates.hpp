#pragma once
// The roster's screen templates: the player menu with its players and gloves panels
// ("Menus/PlayerMenu"), the gloves shop ("Menus/GlovesMenu"), the profile screen and its
// fighter-unlock dialog, the combo cards before a fight ("SubMenus/ComboCard") and the new-fighter
// popup ("Menus/PlayerPopUp").
namespace engine {
class Engine;
}

namespace game {

void registerRosterTemplates(engine::Engine& engine);

} // namespace game
