#pragma once
// How the computer plays at one difficulty.
#include "platform/fightkit/AiDifficulty.hpp"

namespace fightkit {

struct FightAiProfile {
    int reactionFrames;   // steps from seeing an attack start to answering it
    int thinkFrames;      // steps between plans (plus up to as many again)
    float blockChance;    // of blocking an attack it has reacted to
    float aggression;     // of attacking when it plans
    float specialChance;  // of allowing a special move into its choice
    float cutsceneChance; // of allowing a cut-scene move once the gauge pays for it
    float precision;      // of picking the best move rather than any, and of punishing recovery
    float jumpChance;     // of jumping when it plans

    static const FightAiProfile& forDifficulty(AiDifficulty difficulty);
};

} // namespace fightkit
