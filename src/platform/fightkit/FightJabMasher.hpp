#pragma once
// The simplest opponent worth beating: it walks in and presses the light punch every other step.
// A computer player that loses to it is not defending; series and tests measure against it.
#include "platform/fightkit/FightInput.hpp"

namespace fightkit {

class FightSimulation;

class FightJabMasher {
public:
    static FightInput input(const FightSimulation& fight, int player);
};

} // namespace fightkit
