#pragma once
// GameStepHooks: the game's changes to a fighter's start and fight step. After a team switch the
// match restarts with both fighters where the switch left them; the endless run carries the
// player's life into the next fight; a clock a count-out held off comes back; and a fighter that
// turned round moves its prop to the other hand.
#include "platform/fightkit/FightStepHooks.hpp"

namespace game {

class GameStepHooks : public fightkit::FightStepHooks {
public:
    void fighterStart(fightkit::FightSimulation& fight, int player) override;
    void fightStep(fightkit::FightSimulation& fight, int player) override;

    // Both fighters where a team switch left them, once per switch: the first fighter to start
    // consumes the flag.
    static void placeAfterSwitch(fightkit::FightSimulation& fight);
};

} // namespace game
