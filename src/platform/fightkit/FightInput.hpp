#pragma once
// One fight step of one player's input, from the touch pad or from the AI.
#include <cstdint>

#include "platform/fightkit/FightButton.hpp"

namespace fightkit {

struct FightInput {
    std::int8_t horizontal = 0;  // -1 left, +1 right, in screen directions
    std::int8_t vertical = 0;    // -1 down (crouch), +1 up (jump)
    std::uint32_t held = 0;      // one bit per FightButton
    std::uint32_t pressed = 0;   // went down since the previous step

    bool isHeld(FightButton b) const { return (held & buttonBit(b)) != 0; }
    bool isPressed(FightButton b) const { return (pressed & buttonBit(b)) != 0; }
    void press(FightButton b) {
        held |= buttonBit(b);
        pressed |= buttonBit(b);
    }
    bool operator==(const FightInput&) const = default;
};

} // namespace fightkit
