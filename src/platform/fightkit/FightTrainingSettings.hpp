#pragma once
// The training room: life that never runs out and where it refills to.
namespace fightkit {

struct FightTrainingSettings {
    float p1StartingLife = 100.f;  // percent of the full life
    float p2StartingLife = 100.f;
    bool p1InfiniteLife = true;
    bool p2InfiniteLife = true;
    float refillDelay = 2.f;  // seconds without hits before the life refills
};

} // namespace fightkit
