/*
 * Zeroes the shared match counters through a list of their addresses, so a new counter must join
 * that list.
 */
#include "fight/GameStatsScript.hpp"

#include <initializer_list>

namespace game {

void GameStatsScript::resetStatsData() {
    for (int* counter : {&ownTeamGoals, &otherTeamGoals, &ownTeamAttacks, &otherTeamAttacks, &ownTeamCorner,
                         &otherTeamCorner, &ownTeamPasses, &otherTeamPasses})
        *counter = 0;
}

} // namespace game
