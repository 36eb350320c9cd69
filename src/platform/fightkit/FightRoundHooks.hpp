#pragma once
// Where the game changes the round flow: the decision at a round's end, the new round, the reset
// of a fighter, the round announcement and fight start, the time-over decision and the match end.
// Players are numbered 1 and 2; `player` is always the side the hook runs for.
namespace fightkit {

class FightSimulation;

class FightRoundHooks {
public:
    virtual ~FightRoundHooks() = default;

    // After the round-end preamble (inputs locked, both grounded, moves stopped, the other side's
    // win counted, the round-end event raised) on the loser's side. The default ends the match
    // after the end-game delay when the other side has won it, else starts a new round after the
    // new-round delay.
    virtual void roundEnd(FightSimulation& fight, int loser, bool otherSideWonMatch);
    // The new round: the default clears both potential-block flags and starts the round 2 s later.
    virtual void newRound(FightSimulation& fight, int player);
    // The round's start: the default counts the round, resets the clock and both fighters,
    // announces it and sets the movement lock by the round settings.
    virtual void startNewRound(FightSimulation& fight, int player);
    // A fighter's reset for a new round: idle on the ground at its start position when positions
    // reset, life back when asked or configured, stun and combo cleared, alive again.
    virtual void reset(FightSimulation& fight, int player, bool resetLife);
    // The round announcement, once both intros are over: the default raises the round-begin event
    // and starts the fight after the start-fight delay.
    virtual void roundCast(FightSimulation& fight);
    // The fight start: the default raises the fight alert, unlocks input and movement and starts
    // the clock.
    virtual void fightStart(FightSimulation& fight);
    // After the time-over event: the default ends the round 3 s later for the side with the smaller
    // life fraction, or starts a new round from player 1 when both are equal.
    virtual void timeOver(FightSimulation& fight);
    // The end of the knock-out slow motion, on the knocked-out side: the default puts the game
    // speed back and ends the round after the knock-out delay.
    virtual void returnTimeScale(FightSimulation& fight, int player);
    // After the game-end event, naming the loser. The default does nothing more.
    virtual void matchEnd(FightSimulation& fight, int loser);
};

} // namespace fightkit
