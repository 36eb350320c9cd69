#pragma once
// The computer player: reads the fight state as a player would and answers with the input of one
// fight step. It notices a first attack only after its difficulty's reaction time, then stays on
// its guard while the pressure lasts; it may guard before anything comes, back off or jump out
// when pressed, hit back into a missed move's recovery, and saves its gauge for cut-scene moves.
#include "platform/fightkit/AiState.hpp"
#include "platform/fightkit/FightInput.hpp"

namespace fightkit {

class FightSimulation;
struct FightAiProfile;
struct MoveDefinition;

class FightAi {
public:
    static FightInput decide(const FightSimulation& fight, int player, AiState& ai);

private:
    struct View;

    static void perceive(const View& v, const FightAiProfile& profile, AiState& ai);
    static bool defend(const View& v, AiState& ai, FightInput& in);
    static bool punish(const View& v, const FightAiProfile& profile, AiState& ai, FightInput& in);
    static void plan(const View& v, const FightAiProfile& profile, AiState& ai, FightInput& in);
    static void guard(const View& v, FightInput& in);
    // Index into the fighter's move table of the move to cast now, or -1. Only moves that start
    // within `maxStartUp` steps are taken.
    static int pickMove(const View& v, const FightAiProfile& profile, AiState& ai, int maxStartUp);
    static void pressMove(const View& v, const FightAiProfile& profile, int move, AiState& ai, FightInput& in);
};

} // namespace fightkit
