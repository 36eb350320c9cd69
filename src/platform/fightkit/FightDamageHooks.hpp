#pragma once
// Where the game changes how damage and gauge work. Each default is the framework's own rule;
// an override may call it for the parts it keeps. Players are numbered 1 and 2. Inside a hook,
// read and write the fight through the FightSimulation it is given.
namespace fightkit {

class FightSimulation;

class FightDamageHooks {
public:
    virtual ~FightDamageHooks() = default;

    // The damage entry of a hit: the default caps a does-not-kill hit at one life point short of
    // a knock-out and hands it to the application. Returns whether the fighter is out.
    virtual bool damageEntry(FightSimulation& fight, int player, float damage, bool doesntKill);
    // The damage application: the default takes the life, publishes it and, at 0, hands the
    // fighter to FightSimulation::knockOut (clock paused, input locked, round end after the
    // knock-out delay). Once a knock-out has decided the round (knockOutDecided) it changes
    // nothing. Returns whether the fighter is out. An override must go through both as well, or
    // the second hit of a trade is lost and a double knock-out ends the round twice.
    virtual bool damageApplication(FightSimulation& fight, int player, float damage);
    // The gauge gain, in percent of the full gauge: the default adds it, capped at full.
    virtual void gaugeGain(FightSimulation& fight, int player, float percent);
};

} // namespace fightkit
