#pragma once
// MenuManager: opens a menu scene's first screen by the static menu state that screens set before
// the scene is entered again. With no special screen named, a player without a name goes to the
// profile screen (and the manager's own object goes) and everyone else to the main menu.
//
// Not placed in the menu scene: there the fight bridge opens the first screen, and a second opener
// would put a second first screen over it.
#include <cstdint>
#include <string>

#include "platform/engine/Component.hpp"
#include "platform/engine/Handle.hpp"

namespace game {

class MenuManager : public engine::ComponentOf<MenuManager> {
public:
    enum class MenuState : std::int32_t {
        MAIN_MENU = 0,
        LANGUAGE_MENU = 1,
        PLAYER_CUSTOM_MENU = 2,
        PLAYER_GYM_MENU = 3,
        PLAYER_POSTCUSTOM_MENU = 4,
        INSUFFICIENT_COIN_MENU = 5,
        MAP_MENU = 6,
        FIGHT_MENU = 7,
        TOURNAMENT_MENU = 8,
        SUDDEN_DEATH_MENU = 9,
        VERSUS_MENU = 10,
        CUSTOMIZE_MENU = 11,
        WORLDCUP_MENU = 12,
        SELECTION_MENU = 13,
        WCKNOCKOUTS = 14,
        CAREER_MENU = 15,
    };
    enum class SubMenuState : std::int32_t { VERSUS = 0, MAIN_MENU = 1, CUSTOM_PLAYER = 2, POST_CUSTOM = 3, STORE = 4, GYM = 5 };

    static constexpr const char* kProfileMenuPath = "Menus/PlayerProfileMenu";

    static inline MenuState state = MenuState::MAIN_MENU;
    static inline SubMenuState subState = SubMenuState::VERSUS;  // written with state; nothing reads it

    void onFirstFrame() override;

private:
    void openProfile();
};

} // namespace game
