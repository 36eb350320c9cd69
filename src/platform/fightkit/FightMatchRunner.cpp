/*
 * Plays a match without the engine: the constructor checks and copies the fighters, builds the
 * simulation, sets both AI difficulties and only then begins.
 */
#include "platform/fightkit/FightMatchRunner.hpp"

#include <stdexcept>

namespace fightkit {

FightMatchRunner::FightMatchRunner(Options options) : options_(std::move(options)) {
    if (!options_.player1 || !options_.player2) throw std::invalid_argument("FightMatchRunner: both fighters are needed");
    FightSimulation::Setup setup;
    // Must point at the member, since the parameter has been moved from.
    setup.config = &options_.config;
    setup.player1 = std::make_shared<FighterDefinition>(*options_.player1);
    setup.player2 = std::make_shared<FighterDefinition>(*options_.player2);
    setup.stage = options_.stage;
    setup.hooks = options_.hooks;
    setup.events = options_.events;
    setup.seed = options_.seed;
    setup.aiControl = options_.aiControl;
    fight_ = std::make_unique<FightSimulation>(setup);
    fight_->setAiDifficulty(1, options_.difficulty[0]);
    fight_->setAiDifficulty(2, options_.difficulty[1]);
    fight_->begin();
}

// Steps with neutral inputs. A result equal to maxSteps does not tell whether the match finished;
// ask matchOver() for that.
int FightMatchRunner::runToEnd(int maxSteps) {
    int steps = 0;
    while (!fight_->matchOver() && steps < maxSteps) {
        fight_->step({});
        ++steps;
    }
    return steps;
}

} // namespace fightkit
