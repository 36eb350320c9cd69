#pragma once
// How rounds run: count, clock, delays between them and what resets.
#include <limits>
#include <string>

namespace fightkit {

struct FightRoundSettings {
    int totalRounds = 3;
    bool hasTimer = true;
    float timer = 99.f;          // seconds of one round; infinity for an endless clock
    float newRoundDelay = 1.5f;  // seconds from a round's end to the next
    float endGameDelay = 2.f;    // seconds from the deciding round's end to the match end
    bool resetPositions = true;
    bool resetLifePoints = true;
    bool allowMovementStart = false;  // fighters may walk during the round announcement
    bool allowMovementEnd = false;    // fighters may walk after a knock-out
    bool slowMotionKO = false;
    float slowMoTimer = 1.f;
    float slowMoSpeed = 0.2f;
    float p1XPosition = -5.f;
    float p2XPosition = 5.f;
    float startFightDelay = 2.f;  // seconds from the round announcement to the fight
    float knockOutDelay = 1.5f;   // seconds from a knock-out to the round end
    std::string victoryMusic;

    bool hasEndlessClock() const { return timer == std::numeric_limits<float>::infinity(); }
};

} // namespace fightkit
