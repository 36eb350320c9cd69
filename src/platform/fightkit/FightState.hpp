#pragma once
// The whole fight in plain data: both fighters, the clock, the round flow and both AIs. Stepped
// from inputs, it is all a replay or a test needs to compare.
#include <array>
#include <cstdint>

#include "platform/fightkit/AiDifficulty.hpp"
#include "platform/fightkit/AiState.hpp"
#include "platform/fightkit/FighterState.hpp"

namespace fightkit {

struct FightState {
    std::array<FighterState, 2> fighters;
    std::array<AiState, 2> ai;
    std::array<bool, 2> aiControl{false, true};       // in force this step
    std::array<bool, 2> aiRequested{false, true};     // takes force at the next step
    std::array<AiDifficulty, 2> aiDifficulty{AiDifficulty::Normal, AiDifficulty::Normal};

    std::int32_t step = 0;  // fight steps since the match began
    float roundTimer = 0.f;
    bool timerRunning = false;
    bool roundCast = false;
    bool fightStarted = false;  // the current round's fight has been started
    bool firstHitDone = false;
    bool timeOver = false;
    bool matchOver = false;
    std::int8_t winner = 0;  // 1 or 2 once the match is over
};

} // namespace fightkit
