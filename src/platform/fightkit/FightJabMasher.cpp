/*
 * Derives one step of input from the fight's current state alone and keeps nothing between calls.
 */
#include "platform/fightkit/FightJabMasher.hpp"

#include <cmath>

#include "platform/fightkit/FightSimulation.hpp"

namespace fightkit {

FightInput FightJabMasher::input(const FightSimulation& fight, int player) {
    FightInput in;
    const FighterState& me = fight.fighter(player);
    const FighterState& op = fight.fighter(player == 2 ? 1 : 2);
    const FightMoveTable& moves = fight.moves(player);
    const int jab = moves.find(FightButton::Button1, MoveInput::Stance::Standing, MoveInput::Direction::None);
    const float reach = jab >= 0 ? moves.at(jab).reach : 1.2f;
    // Within reach it stands still. With a reach of 1.2 and the opponent 2.0 to the left,
    // horizontal becomes -1.
    if (std::fabs(op.x - me.x) > reach) in.horizontal = static_cast<std::int8_t>(op.x >= me.x ? 1 : -1);
    if (fight.state().step % 2 == 0) in.press(FightButton::Button1);
    return in;
}

} // namespace fightkit
