#pragma once
// GameRoundHooks: the game's pacing of a round's start and its time-over rule. A round restarted
// by a team switch gets going sooner; the tutorial fight starts without the fight alert; the timed
// knockout missions decide a time-over by their own rule instead of the framework's.
#include "platform/fightkit/FightRoundHooks.hpp"

namespace game {

class GameRoundHooks : public fightkit::FightRoundHooks {
public:
    static constexpr double kStartFightDelay = 2.0;
    static constexpr double kStartFightDelayAfterTag = 0.5;

    void roundCast(fightkit::FightSimulation& fight) override;
    void fightStart(fightkit::FightSimulation& fight) override;
    void timeOver(fightkit::FightSimulation& fight) override;

    // Knockout missions 4 and 7 are played against the clock.
    static bool isTimedKnockoutMission();
};

} // namespace game
