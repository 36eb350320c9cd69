#pragma once
// The computer player: reads the fight state as a player would, with its difficulty's reaction
// time, and answers with the input of one fight step.
#include "platform/fightkit/AiState.hpp"
#include "platform/fightkit/FightInput.hpp"

namespace fightkit {

class FightSimulation;
struct FightAiProfile;

class FightAi {
public:
    static FightInput decide(const FightSimulation& fight, int player, AiState& ai);

private:
    // Index into the fighter's move table of the move to cast now, or -1.
    static int pickMove(const FightSimulation& fight, int player, float distance, const FightAiProfile& profile,
                        AiState& ai);
    static void pressMove(const FightSimulation& fight, int player, int move, int toward, FightInput& in);
};

} // namespace fightkit
