#pragma once
// A game at its menu scene for the dialog tests, with a bare mode selection screen of its own when
// a test needs one: its three lock badges, the endless run's best-score label and the three mode
// pictures, and none of its start steps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "menus/ModeSelectionMenuListener.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/KeyValueStore.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/ui/Image.hpp"
#include "platform/engine/ui/Text.hpp"
#include "support/TestGame.hpp"

namespace menus_test {

class MenusWorld {
public:
    // `before` are driver lines run before the start (how the ad networks will answer).
    explicit MenusWorld(const std::vector<std::string>& before = {}) {
        for (const auto& line : before) EXPECT_EQ(game.run(line), "ok") << line;
        game.startToMenu();
        game.engine().store().flush();
    }

    engine::Engine& eng() { return game.engine(); }
    std::string run(const std::string& line) { return game.run(line); }

    engine::Handle<game::ModeSelectionMenuListener> placeModeSelection() {
        auto root = eng().createObject("ModeSelectionMenu");
        root->setActive(false);
        auto screen = root->add<game::ModeSelectionMenuListener>();
        for (int i = 0; i < 3; ++i) screen->locks.push_back(root->addChild("Lock" + std::to_string(i)));
        screen->highscore = root->addChild("Highscore")->add<engine::Text>("Highest Score: 12");
        screen->Challengeimg = root->addChild("Challenge")->add<engine::Image>("SelectionKnockout");
        screen->arcadeimg = root->addChild("Arcade")->add<engine::Image>("SelectionArcade");
        screen->versusimg = root->addChild("Versus")->add<engine::Image>("SelectionMultiplayer");
        root->setActive(true);
        return screen;
    }

    testing_support::TestGame game;
};

} // namespace menus_test
