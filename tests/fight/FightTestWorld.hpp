#pragma once
// A whole game process standing in the menu scene with the fight bridge awake, for the fight
// layer's tests. Screens of later issues can be stood in by empty templates so a test can see
// which one a step opened. The game puts back the run state when it ends.
#include <functional>
#include <string>

#include "fight/FightBridgeScript.hpp"
#include "menus/HeaderMenuListener.hpp"
#include "menus/VersusMenuListener.hpp"
#include "monetisation/TavoAnalysisManager.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/KeyValueStore.hpp"
#include "platform/fightkit/FightFramework.hpp"
#include "state/GameConstants.hpp"
#include "state/MapProgressManager.hpp"
#include "support/TestGame.hpp"
#include "support/StartUp.hpp"

namespace fight_test {

class MenuWorld {
public:
    static constexpr const char* kMainMenuPath = "Menus/MainMenu";
    static constexpr const char* kOpeningPath = "SubMenus/Starting_GamePlay_Cutscene";

    // `beforeMenu` runs once the start-up chain began, before the menu scene (and the bridge) loads.
    // These worlds test the bridge's routes, not the main menu nor a new player's opening (which
    // sets the tutorial fight up): both are blank stand-ins here, and the one the menu scene opens
    // first is closed again, so a test counts only what its steps open.
    explicit MenuWorld(const std::function<void(testing_support::TestGame&)>& beforeMenu = {}) {
        engine().registerTemplate(kMainMenuPath, [](engine::Object&) {});
        engine().registerTemplate(kOpeningPath, [](engine::Object&) {});
        game_.game().start();
        engine().step();
        if (beforeMenu) beforeMenu(game_);
        engine().step();
        testing_support::advanceIntoScene(engine());
        // The bridge's template copy starts on the frame after the scene's.
        frames(2);
        for (const auto& root : engine().roots())
            if (root->templatePath() == kMainMenuPath || root->templatePath() == kOpeningPath) root->destroy();
        frames();
    }

    testing_support::TestGame& game() { return game_; }
    engine::Engine& engine() { return game_.engine(); }
    engine::KeyValueStore& store() { return engine().store(); }
    std::string run(const std::string& line) { return game_.run(line); }
    engine::Handle<game::FightBridgeScript> bridge() const { return game::FightBridgeScript::bInstance; }

    // An empty screen under that path, unless the game already has one.
    void standIn(const std::string& path, const engine::TemplateFactory& build = [](engine::Object&) {}) {
        if (!engine().hasTemplate(path)) engine().registerTemplate(path, build);
    }
    // Live trees cloned from that template path.
    int opened(const std::string& path) {
        int n = 0;
        std::function<void(const engine::Object&)> visit = [&](const engine::Object& o) {
            if (o.isAlive() && !o.isDestroyPending() && o.templatePath() == path) ++n;
            for (const auto& c : o.children()) visit(*c);
        };
        for (const auto& root : engine().roots()) visit(*root);
        return n;
    }
    void frames(int n = 1) {
        for (int i = 0; i < n; ++i) engine().step();
    }

private:
    testing_support::TestGame game_;
};

} // namespace fight_test
