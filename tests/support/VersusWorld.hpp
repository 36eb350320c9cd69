#pragma once
// The versus screen in a whole game process: the start-up chain to the menu scene for a returning
// player, then the screen opened the way a menu opens it, with the match mode and the menu's
// run state set in code where no menu exists yet to set them.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "fight/FightBridgeScript.hpp"
#include "menus/MainMenuListener.hpp"
#include "menus/VersusMenuListener.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/ui/ScreenKit.hpp"
#include "platform/fightkit/FightFramework.hpp"
#include "state/GameConstants.hpp"
#include "support/TestGame.hpp"
#include "support/StartUp.hpp"

namespace testing_support {

class VersusWorld {
public:
    explicit VersusWorld(std::uint64_t seed = 1) : game_(seed) {}

    // `saved` are driver lines run once the first scene is up. Check with ASSERT_NO_FATAL_FAILURE.
    void start(const std::vector<std::string>& saved = {}) {
        game_.game().start();
        game_.engine().step();
        ASSERT_EQ(game_.run("set int FirstPlay 4"), "ok");
        for (const auto& line : saved) ASSERT_EQ(game_.run(line), "ok") << line;
        game_.engine().step();
        advanceIntoScene(game_.engine());
        // A return from a map fight, which finds no main menu open and opens one.
        if (auto first = game::MainMenuListener::Share; first && first->hasObject()) first->object().root()->destroy();
        game_.engine().step();
        ASSERT_EQ(game_.run("call \"Main Camera\" GoToMapModeScreen"), "ok");
        ASSERT_EQ(game_.run("frames 1"), "ok");
    }

    // The main menu's quick start: the frontier map level against the computer.
    // The main menu's quick start: through the open main menu when there is one, else through the
    // same handler on a main menu that never shows (a test that stubbed the main menu out).
    engine::Handle<game::VersusMenuListener> quickStart() {
        close();
        auto menu = game::MainMenuListener::Share;
        if (!menu) {
            auto object = engine().createObject("MainMenu");
            object->setActive(false);
            menu = object->add<game::MainMenuListener>();
            game::MainMenuListener::Share = menu;
        }
        menu->quickStartButtonClicked();
        engine().step();
        engine().step();
        return game::VersusMenuListener::share;
    }

    // The warm-up scene the combo cards lead to on an ordinary map level: its skip button shows 3 s
    // in and hands over to the fight. Check with ASSERT_NO_FATAL_FAILURE.
    void skipWarmUp() {
        ASSERT_EQ(run("exists WarmupCutscen(Clone)"), "true");
        ASSERT_EQ(run("advance 3.1"), "ok");
        ASSERT_EQ(run("click WarmupCutscen(Clone)/Skip_Btn"), "ok");
        ASSERT_EQ(run("frames 1"), "ok");
    }

    // Opens the screen in that mode; a previous one is closed first.
    engine::Handle<game::VersusMenuListener> open(fightkit::MatchMode mode) {
        close();
        fightkit::FightFramework::matchMode = mode;
        fightkit::FightFramework::SetAiControl(1, false);
        fightkit::FightFramework::SetAiControl(2, true);
        engine().spawn(game::VersusMenuListener::kTemplatePath);
        return game::VersusMenuListener::share;
    }

    void close() {
        if (auto open = game::VersusMenuListener::share; open && open->hasObject()) {
            open->object().root()->destroy();
            engine().step();
        }
    }

    // An empty screen at a menu's path, for the routes whose screens are not built yet.
    void stubScreen(const std::string& path) { testing_support::stubScreen(engine(), path); }

    game::FightBridgeScript& bridge() { return *game::FightBridgeScript::bInstance; }
    int lifeOf(int opponent) { return fightkit::FightFramework::fightConfig.opponents.at(static_cast<std::size_t>(opponent))->lifePoints; }
    bool isOpen() const { return static_cast<bool>(game::VersusMenuListener::share); }

    TestGame& game() { return game_; }
    engine::Engine& engine() { return game_.engine(); }
    std::string run(const std::string& line) { return game_.run(line); }

private:
    TestGame game_;
};

} // namespace testing_support
