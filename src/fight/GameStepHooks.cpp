/*
 * Sets a fighter up at its start and moves its prop when it has turned. fighterStart applies any
 * stored switch positions, restores the endless run's life and raises the swapped flag, which
 * fightStep consumes once the controller and its opponent exist.
 */
#include "fight/GameStepHooks.hpp"

#include "fight/FighterCountOut.hpp"
#include "fight/FighterEndlessRun.hpp"
#include "fight/weaponSwap.hpp"
#include "platform/fightkit/FightFramework.hpp"
#include "platform/fightkit/FightSimulation.hpp"
#include "platform/fightkit/FighterController.hpp"
#include "state/GameConstants.hpp"

namespace game {

using fightkit::FightSimulation;

namespace {

// The fight's line is the ground: a stored position gives the place along it.
void placeBoth(FightSimulation& fight, const engine::Vec3& one, const engine::Vec3& two) {
    fight.setPosition(1, one.x, 0.f);
    fight.setPosition(2, two.x, 0.f);
}

} // namespace

void GameStepHooks::placeAfterSwitch(FightSimulation& fight) {
    if (!GameConstants::PlayerSwitch && !GameConstants::EnemySwitch) return;
    // One call consumes one flag. If both are set, the player's positions go first and the enemy's
    // wait for the next call.
    if (GameConstants::shouldResetValue) {
        GameConstants::shouldResetValue = false;
        placeBoth(fight, GameConstants::player1ResetPos, GameConstants::player2ResetPos);
    } else if (GameConstants::shouldResetValueEnemy) {
        GameConstants::shouldResetValueEnemy = false;
        placeBoth(fight, GameConstants::enemy1ResetPos, GameConstants::enemy2ResetPos);
    }
}

void GameStepHooks::fighterStart(FightSimulation& fight, int player) {
    placeAfterSwitch(fight);
    // Raised at the start so that the first complete step sets the hand without waiting for a
    // turn.
    fight.fighter(player).swapped = true;
    FighterEndlessRun::startLife(fight, player);
    if (player == 1) FighterCountOut::restoreClock();
}

void GameStepHooks::fightStep(FightSimulation& fight, int player) {
    fightkit::FighterState& f = fight.fighter(player);
    const auto controller = fightkit::FightFramework::GetFighter(player);
    // The flag stays raised while the controller or opponent is missing, so a later step tries
    // again.
    if (!f.swapped || !controller || !controller->opponent.lock()) return;
    if (controller->character)
        if (const auto swap = controller->character->get<weaponSwap>()) swap->SwapHands(f.facing == 1);
    // Cleared even when the character has no weaponSwap, which ends the retries.
    f.swapped = false;
}

} // namespace game
