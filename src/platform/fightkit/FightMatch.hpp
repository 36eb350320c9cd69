#pragma once
// The running match, on the object "Game": it owns the fight and keeps its outside copies (the
// fighters' definitions, controllers and objects) in step. Destroying "Game" ends the match.
#include <array>
#include <memory>

#include "platform/engine/Component.hpp"
#include "platform/engine/Handle.hpp"
#include "platform/engine/WeakHandle.hpp"
#include "platform/fightkit/FightEventForwarder.hpp"
#include "platform/fightkit/FightInput.hpp"
#include "platform/fightkit/FightSimulation.hpp"
#include "platform/fightkit/FightStateBinding.hpp"

namespace fightkit {

class FighterController;

class FightMatch : public engine::ComponentOf<FightMatch>, public FightStateBinding {
public:
    FightMatch() = default;
    // A copy of "Game" carries no fight: a match is made only by starting one.
    FightMatch(const FightMatch& other) : engine::ComponentOf<FightMatch>(other) {}

    // Makes the fight between the two controllers' fighters; begin() starts it.
    void prepare(const FightSimulation::Setup& setup, engine::Handle<FighterController> player1,
                 engine::Handle<FighterController> player2);
    void begin();
    void step(const std::array<FightInput, 2>& inputs);
    // The fight stops at once; its memory goes with the object at the end of the frame.
    void retire();

    FightSimulation* fight() { return running() ? fight_.get() : nullptr; }
    bool running() const { return fight_ && !retired_; }
    engine::Handle<FighterController> controller(int player) const { return controllers_[player == 2 ? 1 : 0]; }

    void adopt(FightSimulation& fight) override;
    void publish(FightSimulation& fight) override;

    void onDestroyed() override;
    void remapHandles(engine::HandleRemap& remap) override;
    std::string describe() const override;

private:
    // What was last written outside, to tell the game's writes from the fight's own.
    struct Published {
        float life = 0.f, gauge = 0.f, x = 0.f, y = 0.f, stunTime = 0.f;
        bool dead = false, swapped = false, outroPlayed = false;
        int roundsWon = 0;
        int subState = 0;
    };

    FightEventForwarder forwarder_;
    std::unique_ptr<FightSimulation> fight_;
    std::array<engine::WeakHandle<FighterController>, 2> controllers_;
    std::array<Published, 2> published_;
    bool retired_ = false;
};

} // namespace fightkit
