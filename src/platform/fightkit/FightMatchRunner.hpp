#pragma once
// A whole match without the engine: its own configuration, its own copies of the two fighters
// and the fight. Replays, tests and benchmarks play fights through it.
#include <array>
#include <cstdint>
#include <memory>

#include "platform/fightkit/FightSimulation.hpp"

namespace fightkit {

class FightMatchRunner {
public:
    struct Options {
        FightConfig config;  // rounds, texts and locks; its fighter lists are not needed
        FighterDefinitionPtr player1;
        FighterDefinitionPtr player2;
        StageDefinitionPtr stage;
        std::array<bool, 2> aiControl{true, true};
        std::array<AiDifficulty, 2> difficulty{AiDifficulty::Normal, AiDifficulty::Normal};
        std::uint64_t seed = 1;
        const FightHooks* hooks = nullptr;
        FightEventSink* events = nullptr;
    };

    // Copies both fighters, so one definition may fight itself; begins the match.
    explicit FightMatchRunner(Options options);

    FightSimulation& fight() { return *fight_; }
    const FightSimulation& fight() const { return *fight_; }
    FightConfig& config() { return options_.config; }
    const FighterDefinitionPtr& definition(int player) const { return fight_->definition(player); }

    void step(const std::array<FightInput, 2>& inputs = {}) { fight_->step(inputs); }
    // Steps until the match is over or the limit is reached; returns the steps taken.
    int runToEnd(int maxSteps);

private:
    Options options_;
    std::unique_ptr<FightSimulation> fight_;
};

} // namespace fightkit
