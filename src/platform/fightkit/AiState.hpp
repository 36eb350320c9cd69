#pragma once
// What the computer player of one side remembers between steps.
#include <cstdint>

namespace fightkit {

struct AiState {
    std::uint64_t rng = 0;           // its own generator, so each side draws independently
    std::int32_t seenMoveStep = -1;  // fight step at which the attack it last saw began
    std::int16_t reactFrames = 0;    // steps until it notices the attack it saw begin
    std::int16_t alertFrames = 0;    // steps it stays on its guard
    std::int16_t thinkFrames = 0;    // steps until its next plan
    std::int16_t guardFrames = 0;    // steps left of a guard held in anticipation
    std::int8_t walk = 0;            // -1 back, 0 stand, +1 forward (relative to facing)
    std::int8_t pressure = 0;        // hits and blocks taken while on its guard
    bool willBlock = false;          // its answers to the attack it saw last
    bool blockCrouching = false;
    bool willPunish = false;
    bool spendOnSpecials = false;    // false: saving the gauge for a cut-scene move
    bool wasStunned = false;

    bool noticed() const { return reactFrames == 0 && alertFrames > 0; }
};

} // namespace fightkit
