// The menu scene's first screen by the menu state, and the empty-name rule.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "menus/MenuManager.hpp"
#include "platform/engine/KeyValueStore.hpp"
#include "state/BackgroundMusicController.hpp"
#include "support/GameStatics.hpp"
#include "support/TestEngine.hpp"

namespace {

using game::MenuManager;
using State = MenuManager::MenuState;

// The fixture registers just these paths, so a screen added to the state table below must be added
// here as well.
constexpr const char* kScreens[] = {"Menus/MainMenu",          "Menus/PlayerProfileMenu", "Menus/PlayerGymMenu",
                                    "Menus/PostCustomizationMenu", "SubMenus/VersusMenu3d", "Menus/wcKnockOuts",
                                    "Menus/CareerMenu"};

// Runs MenuManager on a bare engine without the rest of the game. One fixture may go through many
// states, so firstScreen() clears the engine after each of them.
class MenuManagerTest : public ::testing::Test {
protected:
    MenuManagerTest() {
        for (const char* path : kScreens) engine->registerTemplate(path, [](engine::Object&) {});
    }
    // Places the manager, runs its start and names the screens that opened ("" for none).
    std::string firstScreen(State state, const std::string* name) {
        // A null name writes nothing, leaving the default or whatever an earlier call stored.
        if (name) engine->store().setString("playerName", *name);
        // The state must be set before step(), which runs the manager's start and with it the
        // choice of screen.
        MenuManager::state = state;
        manager = engine->createObject("MenuManager");
        manager->add<MenuManager>();
        engine->step();
        // Paths are joined with commas, so a second screen opened by mistake makes the text differ
        // from the single path expected. Roots without a path, such as the manager's own, are
        // passed over.
        std::string opened;
        for (const auto& root : engine->roots())
            if (!root->isDestroyPending() && !root->templatePath().empty()) opened += (opened.empty() ? "" : ",") + root->templatePath();
        for (const auto& root : engine->roots()) root->destroy();
        engine->step();
        return opened;
    }

    // Declared before the engine, so it is built first and destroyed last; the engine lives
    // entirely within its lifetime.
    testing_support::FreshGameStatics statics;
    std::unique_ptr<engine::Engine> engine = testing_support::makeEngine();
    engine::Handle<engine::Object> manager;
};

TEST_F(MenuManagerTest, EachStateOpensItsScreenAndTheRestGoByTheName) {
    struct Case {
        State state;
        const char* opens;
    };
    // LANGUAGE_MENU opens the profile even though a name exists, and two states open nothing at
    // all. States without a screen of their own reach the main menu because the default name is
    // not empty.
    const Case cases[] = {
        {State::MAIN_MENU, "Menus/MainMenu"},
        {State::LANGUAGE_MENU, "Menus/PlayerProfileMenu"},
        {State::PLAYER_CUSTOM_MENU, "Menus/MainMenu"},
        {State::PLAYER_GYM_MENU, "Menus/PlayerGymMenu"},
        {State::PLAYER_POSTCUSTOM_MENU, "Menus/PostCustomizationMenu"},
        {State::INSUFFICIENT_COIN_MENU, "Menus/MainMenu"},
        {State::MAP_MENU, "Menus/MainMenu"},
        {State::FIGHT_MENU, "Menus/MainMenu"},
        {State::TOURNAMENT_MENU, "Menus/MainMenu"},
        {State::SUDDEN_DEATH_MENU, ""},
        {State::VERSUS_MENU, "SubMenus/VersusMenu3d"},
        {State::CUSTOMIZE_MENU, "Menus/MainMenu"},
        {State::WORLDCUP_MENU, ""},
        {State::SELECTION_MENU, "Menus/MainMenu"},
        {State::WCKNOCKOUTS, "Menus/wcKnockOuts"},
        {State::CAREER_MENU, "Menus/CareerMenu"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.state));
        EXPECT_EQ(firstScreen(c.state, nullptr), c.opens) << "the default name is a name";
    }
}

TEST_F(MenuManagerTest, OnlyANameOfNoCharactersSendsThePlayerToTheProfileAndTheManagerGoes) {
    const std::string empty, blank = " ";
    EXPECT_EQ(firstScreen(State::MAIN_MENU, &blank), "Menus/MainMenu");

    // The steps are written out because firstScreen() destroys every root at its end, which would
    // make the check on the manager's handle meaningless.
    MenuManager::state = State::MAIN_MENU;
    engine->store().setString("playerName", empty);
    manager = engine->createObject("MenuManager");
    manager->add<MenuManager>();
    engine->step();
    EXPECT_FALSE(manager) << "the manager's root is destroyed";
    int profiles = 0, mainMenus = 0;
    for (const auto& root : engine->roots()) {
        profiles += root->templatePath() == "Menus/PlayerProfileMenu";
        mainMenus += root->templatePath() == "Menus/MainMenu";
    }
    EXPECT_EQ(profiles, 1);
    EXPECT_EQ(mainMenus, 0);
}

TEST_F(MenuManagerTest, TheMusicControllersProfileTemplateComesBeforeTheOneByPath) {
    auto held = engine->createObject("HeldProfile");
    // The held object is itself a root, so the count below looks for the "(Clone)" name and not
    // for the original.
    held->setActive(false);
    auto music = engine->createObject("Music")->add<game::BackgroundMusicController>();
    music->PlayerProfileMenu = held;
    // This state leads to the profile whatever the name is, so only the source of the template is
    // under test.
    MenuManager::state = State::LANGUAGE_MENU;
    engine->createObject("MenuManager")->add<MenuManager>();
    engine->step();
    int copies = 0, byPath = 0;
    for (const auto& root : engine->roots()) {
        copies += root->name() == "HeldProfile(Clone)";
        byPath += root->templatePath() == "Menus/PlayerProfileMenu";
    }
    EXPECT_EQ(copies, 1);
    EXPECT_EQ(byPath, 0);
}

} // namespace
