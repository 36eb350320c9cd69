#include "platform/fightkit/FightAiProfile.hpp"

#include <array>

namespace fightkit {

const FightAiProfile& FightAiProfile::forDifficulty(AiDifficulty difficulty) {
    static constexpr std::array<FightAiProfile, 6> table = {{
        // react think block  aggr  special cutscene precision jump
        {28, 14, 0.05f, 0.30f, 0.00f, 0.00f, 0.10f, 0.02f},  // VeryEasy
        {20, 11, 0.20f, 0.40f, 0.05f, 0.10f, 0.25f, 0.02f},  // Easy
        {14, 8, 0.40f, 0.50f, 0.12f, 0.30f, 0.45f, 0.03f},   // Normal
        {9, 6, 0.60f, 0.60f, 0.20f, 0.60f, 0.65f, 0.03f},    // Hard
        {6, 4, 0.75f, 0.70f, 0.28f, 0.85f, 0.80f, 0.03f},    // VeryHard
        {3, 2, 0.90f, 0.80f, 0.35f, 1.00f, 0.95f, 0.02f},    // Impossible
    }};
    const auto i = static_cast<std::size_t>(difficulty);
    return table[i < table.size() ? i : static_cast<std::size_t>(AiDifficulty::Normal)];
}

} // namespace fightkit
