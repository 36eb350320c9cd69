#pragma once
// What the computer player of one side remembers between steps.
#include <cstdint>

namespace fightkit {

struct AiState {
    std::uint64_t rng = 0;           // its own generator, so each side draws independently
    std::int16_t reactFrames = 0;    // steps until it may answer the threat it saw
    std::int16_t thinkFrames = 0;    // steps until its next plan
    std::int32_t seenMoveStep = -1;  // fight step at which the attack it last saw began
    std::int8_t walk = 0;            // -1 back, 0 stand, +1 forward (relative to facing)
    bool willBlock = false;
    bool crouch = false;
};

} // namespace fightkit
