#pragma once
// One game process in the test on a data folder that outlives it, so a test can quit it (the store
// flushes, as on a restart) or just drop it (nothing is flushed, as on a kill) and open the next
// process on the same data. Every static starts fresh, as app::Game makes it in a new process.
#include <filesystem>
#include <memory>
#include <string>

#include "app/Driver.hpp"
#include "app/Game.hpp"
#include "fight/Starting_GamePlay_CutsceneListener.hpp"
#include "monetisation/MonetisationWorld.hpp"
#include "monetisation/PluginCallBacksManager.hpp"
#include "monetisation/PopUpDialog.hpp"
#include "monetisation/Purchaser.hpp"
#include "monetisation/RewardLoadingMenuListiner.hpp"
#include "platform/sdk/Sdks.hpp"
#include "state/GameConstants.hpp"
#include "support/StartUp.hpp"

namespace monetisation_test {

class GameOnDisk {
public:
    explicit GameOnDisk(const std::filesystem::path& dataDir) {
        app::GameOptions options;
        options.dataDir = dataDir.string();
        game_ = std::make_unique<app::Game>(options);
        driver_ = std::make_unique<app::Driver>(game_->engine());
    }

    engine::Engine& engine() { return game_->engine(); }
    sdk::Sdks& sdks() { return game_->sdks(); }

    // A driver line's first output line ("error: ..." on failure).
    std::string run(const std::string& line) {
        const auto out = driver_->runCaught(line);
        return out.empty() ? std::string() : out.front();
    }
    int storedInt(const std::string& key) { return std::stoi(run("get int " + key)); }

    // The start-up chain through to the menu scene, with the ad networks and the store started; a
    // fresh install lands on the main menu, not in the tutorial fight.
    void startToMenu() {
        engine().forgetTemplate(game::Starting_GamePlay_CutsceneListener::kTemplatePath);
        game_->start();
        engine().step();
        engine().step();
        testing_support::advanceIntoScene(engine());
    }
    // What the application does when it quits.
    void quit() { game_->quit(); }

private:
    std::unique_ptr<app::Game> game_;
    std::unique_ptr<app::Driver> driver_;
};

} // namespace monetisation_test
