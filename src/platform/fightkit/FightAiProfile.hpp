#pragma once
// How the computer plays at one difficulty. The shipped values are data (config.json, aiOptions);
// plain() is the slope a fight without data plays.
#include "platform/fightkit/AiDifficulty.hpp"

namespace fightkit {

struct FightAiProfile {
    int reactionFrames = 0;       // steps from a first attack to noticing it; on its guard it sees the next at once
    int alertFrames = 0;          // steps it stays on its guard after the last attack it saw
    int thinkFrames = 0;          // steps between plans (plus up to as many again)
    int guardFrames = 0;          // steps a guard taken in anticipation is held
    float blockChance = 0.f;      // of blocking an attack it has noticed
    float guardChance = 0.f;      // of guarding in anticipation, at a plan within the opponent's reach
    float punishChance = 0.f;     // of hitting back into a missed or blocked move's recovery
    float escapeChance = 0.f;     // of backing off or jumping out, at a plan under pressure
    float aggression = 0.f;       // of attacking when it plans within reach
    float specialChance = 0.f;    // of allowing a special move into its choice
    float cutsceneChance = 0.f;   // of saving the gauge for a cut-scene move rather than spending it on specials
    float precision = 0.f;        // of picking the best move rather than any, and the right guard height
    float jumpChance = 0.f;       // of jumping when it plans

    // The framework's own even slope from VeryEasy to Impossible.
    static FightAiProfile plain(AiDifficulty difficulty);
};

} // namespace fightkit
