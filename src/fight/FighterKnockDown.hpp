#pragma once
// FighterKnockDown: the fighter controller's side of the knock-down scene. EndRound builds the
// scene on the player's last knock-down; the stand-up the player paid for (PinUp, on fighter 2)
// brings the fight back with the player's last fighter at full life and a new round; a declined or
// timed-out offer (DontPinUp, on fighter 1) loses the match at once, without a count-out.
namespace fightkit {
class FighterController;
}

namespace game {

class FighterKnockDown {
public:
    static constexpr float kNewRoundDelay = 2.f;

    // Builds the scene from the combo manager's template with copies of both models; false (and
    // nothing changed) when the fight has no such template.
    static bool buildScene(fightkit::FighterController& loser);
    static void PinUp(fightkit::FighterController& controller);
    static void DontPinUp(fightkit::FighterController& controller);
};

} // namespace game
