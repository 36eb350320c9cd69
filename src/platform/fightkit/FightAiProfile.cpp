#include "platform/fightkit/FightAiProfile.hpp"

#include <algorithm>
#include <cmath>

namespace fightkit {

// Each level wins about two matches in three against the one below: every skill grows a little,
// since they add up and a best of three rounds sharpens any edge.
FightAiProfile FightAiProfile::plain(AiDifficulty difficulty) {
    const float t = std::clamp(static_cast<float>(difficulty), 0.f, 5.f) / 5.f;
    auto lerp = [t](float a, float b) { return a + (b - a) * t; };
    auto steps = [&lerp](int a, int b) {
        return static_cast<int>(std::lround(lerp(static_cast<float>(a), static_cast<float>(b))));
    };
    FightAiProfile p;
    p.reactionFrames = steps(17, 9);
    p.alertFrames = steps(22, 32);
    p.thinkFrames = 9;
    p.guardFrames = steps(11, 13);
    p.blockChance = lerp(0.38f, 0.68f);
    p.guardChance = lerp(0.11f, 0.3f);
    p.punishChance = lerp(0.31f, 0.6f);
    p.escapeChance = lerp(0.09f, 0.33f);
    p.aggression = lerp(0.47f, 0.57f);
    p.specialChance = lerp(0.09f, 0.24f);
    p.cutsceneChance = lerp(0.8f, 0.65f);
    p.precision = lerp(0.46f, 0.71f);
    p.jumpChance = lerp(0.025f, 0.03f);
    return p;
}

} // namespace fightkit
