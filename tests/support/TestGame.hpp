#pragma once
// A whole game process in the test: real store on a scratch data folder, the shipped settings, the
// game's scenes and templates, and the driver.
#include <memory>
#include <optional>
#include <string>

#include "app/Driver.hpp"
#include "app/Game.hpp"
#include "cutscenes/CutscenesTemplates.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/ui/ScreenKit.hpp"
#include "support/TempDir.hpp"
#include "support/StartUp.hpp"

namespace testing_support {

// An empty screen in place of the one at `path`, built or not, so a test sees only where the road goes.
inline void stubScreen(engine::Engine& engine, const std::string& path) {
    engine::registerScreen(engine, path, [](engine::Object&) {});
}

class TestGame {
public:
    static constexpr const char* kOpeningPath = "SubMenus/Starting_GamePlay_Cutscene";

    // `settingsFile` in place of the shipped settings, for a test that needs a switch turned.
    explicit TestGame(std::uint64_t seed = 1, std::optional<std::string> settingsFile = {}) {
        app::GameOptions options;
        options.dataDir = data_.str();
        options.seed = seed;
        options.settingsFile = std::move(settingsFile);
        // A returning player's first entry plays a starting intro for some ten seconds before the
        // main menu; tests of the menus and fights find the main menu at once unless they ask.
        options.startingIntros = false;
        game_ = std::make_unique<app::Game>(options);
        driver_ = std::make_unique<app::Driver>(game_->engine());
    }

    // The starting intros back, as a fresh process has them.
    void keepStartingIntros() { game::registerOpeningTemplates(engine()); }

    app::Game& game() { return *game_; }
    engine::Engine& engine() { return game_->engine(); }
    app::Driver& driver() { return *driver_; }
    const TempDir& data() const { return data_; }

    // Runs a driver line and gives its first output line ("error: ..." on failure).
    std::string run(const std::string& line) {
        auto out = driver_->runCaught(line);
        return out.empty() ? std::string() : out.front();
    }

    // Advances in steps of 0.05 s until the test holds, at most `seconds`; whether it held.
    template <class Test>
    bool advanceUntil(Test test, double seconds) {
        for (double t = 0; t < seconds; t += 0.05) {
            if (test()) return true;
            engine().advance(0.05);
        }
        return test();
    }

    // Loads the start-up chain through to the menu scene. A fresh install's opening scene, which
    // sets up the tutorial fight, is left out unless asked for: tests of the menus find the main
    // menu where a new player would otherwise be in the tutorial fight.
    void startToMenu(bool withOpening = false) {
        if (!withOpening) engine().forgetTemplate(kOpeningPath);
        game_->start();
        engine().step();
        engine().step();
        advanceIntoScene(engine());
    }

private:
    TempDir data_{"dojo-game"};
    std::unique_ptr<app::Game> game_;
    std::unique_ptr<app::Driver> driver_;
};

} // namespace testing_support
