// Cost of one headless frame (1/60 s) of a running match as the player meets it: the whole game in
// the menu scene, the fight set up through the bridge, with its battle HUD and touch pad, computer
// against computer. BM_FightEngineFrame measures the framework alone; this one adds what the game
// puts around it.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/Driver.hpp"
#include "app/Game.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/fightkit/FightFramework.hpp"
#include "platform/fightkit/FightSimulation.hpp"

namespace {

namespace fs = std::filesystem;
using fightkit::FightFramework;

// One game process on a scratch data folder, brought to the first fight step of a map fight the
// way assets/scripts/map-fight.txt does it.
class RunningMatch {
public:
    explicit RunningMatch(const fs::path& dataDir) {
        app::GameOptions options;
        options.dataDir = dataDir.string();
        game_ = std::make_unique<app::Game>(options);
        driver_ = std::make_unique<app::Driver>(game_->engine());
        game_->start();
        for (const char* line : {"frames 1", "set int FirstPlay 4", "set int CurrentPlayer 3", "frames 1", "advance 3.1",
                                 "call \"Main Camera\" GoToMapModeScreen", "frames 1", "call \"Main Camera\" selectMyPlayer",
                                 "call \"Main Camera\" selectEnemy", "call \"Main Camera\" fightMenuCalled", "advance 6",
                                 "click FightButton", "ai 1 on", "advance 4"})
            for (const std::string& out : driver_->run(line))
                if (out.rfind("error", 0) == 0) throw std::runtime_error(std::string(line) + ": " + out);
    }

    bool fighting() const {
        const fightkit::FightSimulation* fight = FightFramework::currentFight();
        return fight && !fight->matchOver();
    }
    engine::Engine& engine() { return game_->engine(); }

private:
    std::unique_ptr<app::Game> game_;
    std::unique_ptr<app::Driver> driver_;
};

void BM_MenuSceneMatchFrame(benchmark::State& state) {
    const fs::path dataDir = fs::temp_directory_path() / ("dojo-match-bench-" + std::to_string(::getpid()));
    auto fresh = [&] {
        fs::remove_all(dataDir);
        return std::make_unique<RunningMatch>(dataDir);
    };
    std::unique_ptr<RunningMatch> match;
    try {
        match = fresh();
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
        return;
    }
    if (!match->fighting()) {
        state.SkipWithError("the match did not start");
        return;
    }
    std::int64_t matches = 1;
    for (auto _ : state) {
        if (!match->fighting()) {
            // A finished match leaves for the after-battle route; the next one starts from scratch.
            state.PauseTiming();
            match.reset();
            match = fresh();
            ++matches;
            state.ResumeTiming();
        }
        match->engine().step();
    }
    match.reset();
    fs::remove_all(dataDir);
    state.SetItemsProcessed(state.iterations());
    state.counters["matches"] = static_cast<double>(matches);
}
BENCHMARK(BM_MenuSceneMatchFrame)->Unit(benchmark::kMicrosecond);

} // namespace
