/*
 * Turns the touch pad's state into one input per player and fixed step, and drives the delayed
 * actions, the match and the current screen. A frame can hold several fixed steps or none: onFrame
 * latches the presses of a frame without a step, and the next readInput uses them up. Pausing
 * stops actions and match, while input and the screen go on.
 */
#include "platform/fightkit/FightLoop.hpp"

#include <array>
#include <string>

#include "platform/engine/Engine.hpp"
#include "platform/engine/Guarded.hpp"
#include "platform/engine/TouchPad.hpp"
#include "platform/fightkit/FightFramework.hpp"
#include "platform/fightkit/FightMatch.hpp"
#include "platform/fightkit/FightScreen.hpp"

namespace fightkit {

namespace {

constexpr float kAxisDeadZone = 0.3f;

constexpr int kStart = static_cast<int>(FightButton::Start);

// "P1Button1" ... "P2Start", made once: every step asks for all of them.
const std::string& buttonName(int player, int button) {
    static const auto names = [] {
        // Indexed by the button number itself, so slot 0 stays empty.
        std::array<std::array<std::string, kStart + 1>, 2> made;
        // Built by appending: GCC 12 warns falsely (-Wrestrict) about "P" + string in Release.
        for (int p = 1; p <= 2; ++p) {
            std::string prefix = "P";
            prefix += std::to_string(p);
            for (int b = 1; b <= kLastMoveButton; ++b) made[p - 1][b] = prefix + "Button" + std::to_string(b);
            made[p - 1][kStart] = prefix + "Start";
        }
        return made;
    }();
    return names[player == 2 ? 1 : 0][static_cast<std::size_t>(button)];
}

template <class F>
void forEachButton(F&& f) {
    for (int b = 1; b <= kLastMoveButton; ++b) f(b);
    f(kStart);
}

// The limit itself is still neutral: 0.3 gives 0, 0.31 gives 1 and -0.5 gives -1.
std::int8_t axisStep(float v) { return v > kAxisDeadZone ? 1 : v < -kAxisDeadZone ? -1 : 0; }

} // namespace

std::uint32_t FightLoop::downMask(const engine::Handle<engine::TouchPad>& pad, int player) const {
    if (!pad) return 0;
    std::uint32_t mask = 0;
    forEachButton([&](int b) {
        if (pad->buttonDown(buttonName(player, b))) mask |= 1u << b;
    });
    return mask;
}

FightInput FightLoop::readInput(const engine::Handle<engine::TouchPad>& pad, int player, bool firstStepOfFrame) {
    FightInput in;
    const std::size_t i = player == 2 ? 1 : 0;
    if (pad && FightFramework::inputEnabled()) {
        forEachButton([&](int b) {
            if (pad->button(buttonName(player, b))) in.held |= 1u << b;
        });
        if (player == 1) {
            in.horizontal = axisStep(pad->axis("Horizontal"));
            in.vertical = axisStep(pad->axis("Vertical"));
        } else {
            in.horizontal = axisStep(pad->axis("P2Horizontal"));
            in.vertical = axisStep(pad->axis("P2Vertical"));
        }
        // Joins three sources: buttons newly held, presses latched earlier, and presses of this
        // frame. The last count in the frame's first step only, or one tap would press again in
        // each further step.
        in.pressed = (in.held & ~lastHeld_[i]) | latched_[i] | (firstStepOfFrame ? downMask(pad, player) : 0u);
    }
    // Cleared even while input is off, so a press made during a fade does not fire afterwards.
    latched_[i] = 0;
    lastHeld_[i] = in.held;
    return in;
}

void FightLoop::onFixedStep() {
    const std::uint64_t frame = engine().clock().frameCount();
    const bool first = frame != lastStepFrame_;
    lastStepFrame_ = frame;
    // One look for the pad a step: both players read the same one.
    const auto pad = engine::TouchPad::find();
    const std::array<FightInput, 2> inputs{readInput(pad, 1, first), readInput(pad, 2, first)};
    FightFramework::lastInputs_ = inputs;
    if (!FightFramework::paused_) {
        // Runs before match_ is read, so an action that ends or starts a match takes effect in
        // this same step.
        FightFramework::actions_.runStep();
        if (auto match = FightFramework::match_) match->step(inputs);
    }
    if (auto screen = FightFramework::currentScreen; screen && screen->IsVisible())
        engine::guarded(std::string(screen->typeName()) + ".DoFixedUpdate", [&] { screen->DoFixedUpdate(); });
}

void FightLoop::onFrame() {
    // A step in this frame has already read its presses; latching them too would repeat them.
    if (engine().clock().frameCount() == lastStepFrame_) return;
    const auto pad = engine::TouchPad::find();
    latched_[0] |= downMask(pad, 1);
    latched_[1] |= downMask(pad, 2);
}

std::string FightLoop::describe() const {
    return std::string("fight step ") + std::to_string(FightFramework::actions().now()) +
           (FightFramework::IsPaused() ? " paused" : "");
}

} // namespace fightkit
