#pragma once
// What the bridge calls to bring the fight layer in: the game's hooks in the framework, and the
// paths of the fight layer's screens as the framework's configuration names them.

namespace game {

inline constexpr const char* kBattleLoadingScreenPath = "SubMenus/BattleLoadingScreen";
inline constexpr const char* kBattleGUIScreenPath = "SubMenus/BattleGUI";
inline constexpr const char* kMainMenuScreenPath = "Menus/MainMenu";
inline constexpr const char* kAfterBattleScreenPath = "Menus/AfterBattleScreen";

// Puts the game's route, round, damage, step and screen hooks and the fighter controller's added
// operations into the framework (keeping any that already
// are the game's), names the game's screens in the framework's configuration where it names none,
// and binds the fighters' models so the menus can show them before the first match.
void installFightHooks();

} // namespace game
