#pragma once
// Where the game changes a fighter's start and its fight step.
namespace fightkit {

class FightSimulation;

class FightStepHooks {
public:
    virtual ~FightStepHooks() = default;

    // A fighter's start: the default puts it at the round settings' start position on the ground.
    virtual void startPlacement(FightSimulation& fight, int player);
    // A fighter's start, after its placement, once per match start. The default does nothing.
    virtual void fighterStart(FightSimulation& fight, int player);
    // Each fight step of each fighter, before it acts; the fighter's `swapped` flag says it has
    // turned round since the last call. The default clears that flag.
    virtual void fightStep(FightSimulation& fight, int player);
};

} // namespace fightkit
