#pragma once
// Keeps copies of the fight state that live outside it (the definitions' current life and gauge,
// the controllers' fields, the fighter objects' positions) in step with it. The fight adopts what
// was written there before any of its code runs between steps, and publishes after.
namespace fightkit {

class FightSimulation;

class FightStateBinding {
public:
    virtual ~FightStateBinding() = default;
    virtual void adopt(FightSimulation& fight) = 0;
    virtual void publish(FightSimulation& fight) = 0;
};

} // namespace fightkit
