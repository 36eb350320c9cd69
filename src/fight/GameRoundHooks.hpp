#pragma once
// GameRoundHooks: the game's round flow. A round restarted by a team switch gets going sooner; the
// tutorial fight starts without the fight alert; the timed knockout missions decide a time-over by
// their own rule instead of the framework's; a round's end is the game's own (FighterRoundEnd),
// and the knockout missions add to a fighter's reset.
#include "platform/fightkit/FightRoundHooks.hpp"

namespace game {

class GameRoundHooks : public fightkit::FightRoundHooks {
public:
    static constexpr double kStartFightDelay = 2.0;
    static constexpr double kStartFightDelayAfterTag = 0.5;

    void roundCast(fightkit::FightSimulation& fight) override;
    void fightStart(fightkit::FightSimulation& fight) override;
    void timeOver(fightkit::FightSimulation& fight) override;
    void roundEnd(fightkit::FightSimulation& fight, int loser, bool otherSideWonMatch) override;
    void returnTimeScale(fightkit::FightSimulation& fight, int player) override;
    // The framework's new round, with the screen dipping to the round colour while the fighters go
    // back to their places.
    void newRound(fightkit::FightSimulation& fight, int player) override;
    void startNewRound(fightkit::FightSimulation& fight, int player) override;
    void reset(fightkit::FightSimulation& fight, int player, bool resetLife) override;

    // Knockout missions 4 and 7 are played against the clock.
    static bool isTimedKnockoutMission();
};

} // namespace game
