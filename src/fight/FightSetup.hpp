#pragma once
// What the app's template registry and the bridge call to bring the fight layer in: the templates
// of the bridge and of the framework's screens, and the game's hooks in the framework.
namespace engine {
class Engine;
}

namespace game {

// The fight layer's screens as the framework's configuration names them.
inline constexpr const char* kBattleLoadingScreenPath = "SubMenus/BattleLoadingScreen";
inline constexpr const char* kMainMenuScreenPath = "Menus/MainMenu";
inline constexpr const char* kAfterBattleScreenPath = "Menus/AfterBattleScreen";

// "Prefabs/Fight Bridge" with its character and stage screens, the battle loading screen, and the
// "MC_Controller" graph the menu models play through (unless the roster brought its own).
void registerFightTemplates(engine::Engine& engine);

// Puts the game's route, round and screen hooks into the framework (keeping any that already
// are the game's), names the game's screens in the framework's configuration where it names none,
// and binds the fighters' models so the menus can show them before the first match.
void installFightHooks();

} // namespace game
