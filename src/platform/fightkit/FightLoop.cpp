#include "platform/fightkit/FightLoop.hpp"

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

std::string buttonName(int player, int button) {
    return "P" + std::to_string(player) + (button == static_cast<int>(FightButton::Start) ? std::string("Start")
                                                                                          : "Button" + std::to_string(button));
}

template <class F>
void forEachButton(F&& f) {
    for (int b = 1; b <= 12; ++b) f(b);
    f(static_cast<int>(FightButton::Start));
}

std::int8_t axisStep(float v) { return v > kAxisDeadZone ? 1 : v < -kAxisDeadZone ? -1 : 0; }

} // namespace

std::uint32_t FightLoop::downMask(int player) const {
    const auto pad = engine::TouchPad::find();
    if (!pad) return 0;
    std::uint32_t mask = 0;
    forEachButton([&](int b) {
        if (pad->buttonDown(buttonName(player, b))) mask |= 1u << b;
    });
    return mask;
}

FightInput FightLoop::readInput(int player, bool firstStepOfFrame) {
    FightInput in;
    const std::size_t i = player == 2 ? 1 : 0;
    const auto pad = engine::TouchPad::find();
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
        in.pressed = (in.held & ~lastHeld_[i]) | latched_[i] | (firstStepOfFrame ? downMask(player) : 0u);
    }
    latched_[i] = 0;
    lastHeld_[i] = in.held;
    return in;
}

void FightLoop::onFixedStep() {
    const std::uint64_t frame = engine().clock().frameCount();
    const bool first = frame != lastStepFrame_;
    lastStepFrame_ = frame;
    const std::array<FightInput, 2> inputs{readInput(1, first), readInput(2, first)};
    FightFramework::lastInputs_ = inputs;
    if (!FightFramework::paused_) {
        FightFramework::actions_.runStep();
        if (auto match = FightFramework::match_) match->step(inputs);
    }
    if (auto screen = FightFramework::currentScreen; screen && screen->IsVisible())
        engine::guarded(std::string(screen->typeName()) + ".DoFixedUpdate", [&] { screen->DoFixedUpdate(); });
}

void FightLoop::onFrame() {
    if (engine().clock().frameCount() == lastStepFrame_) return;
    latched_[0] |= downMask(1);
    latched_[1] |= downMask(2);
}

std::string FightLoop::describe() const {
    return std::string("fight step ") + std::to_string(FightFramework::actions().now()) +
           (FightFramework::IsPaused() ? " paused" : "");
}

} // namespace fightkit
