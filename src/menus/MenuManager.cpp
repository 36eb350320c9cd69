#include "menus/MenuManager.hpp"

#include <string>

#include "platform/engine/Engine.hpp"
#include "platform/engine/Log.hpp"
#include "state/BackgroundMusicController.hpp"
#include "state/GameConstants.hpp"

namespace game {

namespace {

constexpr const char* kMainMenuPath = "Menus/MainMenu";

struct FirstScreen {
    MenuManager::MenuState state;
    const char* path;  // null: the profile screen; empty: none
};

// The states that name a screen of their own; every other state opens by the player's name.
constexpr FirstScreen kFirstScreens[] = {
    {MenuManager::MenuState::LANGUAGE_MENU, nullptr},
    {MenuManager::MenuState::PLAYER_GYM_MENU, "Menus/PlayerGymMenu"},
    {MenuManager::MenuState::PLAYER_POSTCUSTOM_MENU, "Menus/PostCustomizationMenu"},
    {MenuManager::MenuState::SUDDEN_DEATH_MENU, ""},
    {MenuManager::MenuState::WORLDCUP_MENU, ""},
    {MenuManager::MenuState::VERSUS_MENU, "SubMenus/VersusMenu3d"},
    {MenuManager::MenuState::WCKNOCKOUTS, "Menus/wcKnockOuts"},
    {MenuManager::MenuState::CAREER_MENU, "Menus/CareerMenu"},
};

const FirstScreen* entryOf(MenuManager::MenuState menu) {
    for (const FirstScreen& entry : kFirstScreens)
        if (entry.state == menu) return &entry;
    return nullptr;
}

void open(const std::string& path) {
    if (!engine::Engine::current().spawn(path))
        engine::Log::warning("MenuManager: the first screen \"" + path + "\" is not there");
}

} // namespace

void MenuManager::openProfile() {
    const auto music = BackgroundMusicController::mInstance;
    if (const auto held = music ? music->PlayerProfileMenu.lock() : engine::Handle<engine::Object>()) {
        engine().clone(held);
        return;
    }
    open(kProfileMenuPath);
}

void MenuManager::onFirstFrame() {
    if (const FirstScreen* entry = entryOf(state)) {
        if (!entry->path) openProfile();
        else if (*entry->path) open(entry->path);
        return;
    }
    // Only a name of no characters at all counts as none; a blank is a name.
    if (GameConstants::getPlayerName().empty()) {
        openProfile();
        object().root()->destroy();
        return;
    }
    open(kMainMenuPath);
}

} // namespace game
