#pragma once
// The framework's heartbeat on the persistent object "FightLoop": every engine fixed step it reads
// the players' input from the touch pad, runs the fight actions that are due, steps the running
// match and gives the current screen its fixed step. While the fight is paused only the input and
// the screen move.
#include <array>
#include <cstdint>

#include "platform/engine/Component.hpp"
#include "platform/engine/Handle.hpp"
#include "platform/engine/TouchPad.hpp"
#include "platform/fightkit/FightInput.hpp"

namespace fightkit {

class FightLoop : public engine::ComponentOf<FightLoop> {
public:
    void onFixedStep() override;
    void onFrame() override;
    std::string describe() const override;

private:
    // Buttons that went down in a frame without a fixed step still reach the next step.
    std::uint32_t downMask(const engine::Handle<engine::TouchPad>& pad, int player) const;
    FightInput readInput(const engine::Handle<engine::TouchPad>& pad, int player, bool firstStepOfFrame);

    std::array<std::uint32_t, 2> latched_{};
    std::array<std::uint32_t, 2> lastHeld_{};
    std::uint64_t lastStepFrame_ = ~std::uint64_t{0};
};

} // namespace fightkit
