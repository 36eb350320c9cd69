/*
 * Holds the computer player's switch, its chosen difficulty and one profile per level, which
 * FightAi looks up through profile() at each decision.
 */
#pragma once
#include <array>
#include <cstddef>

#include "platform/fightkit/AiDifficulty.hpp"
#include "platform/fightkit/FightAiProfile.hpp"

namespace fightkit {

struct FightAiSettings {
    bool active = true;
    AiDifficulty selectedDifficultyLevel = AiDifficulty::Normal;
    // How each difficulty plays, VeryEasy to Impossible.
    std::array<FightAiProfile, 6> profiles = {
        FightAiProfile::plain(AiDifficulty::VeryEasy), FightAiProfile::plain(AiDifficulty::Easy),
        FightAiProfile::plain(AiDifficulty::Normal),   FightAiProfile::plain(AiDifficulty::Hard),
        FightAiProfile::plain(AiDifficulty::VeryHard), FightAiProfile::plain(AiDifficulty::Impossible)};

    // An unknown level plays as Normal.
    const FightAiProfile& profile(AiDifficulty level) const {
        // The cast to an unsigned index lets one comparison cover both ends: 6 is past the six
        // profiles, and -1 turns into a huge index, so either plays as Normal.
        const auto i = static_cast<std::size_t>(level);
        return profiles[i < profiles.size() ? i : static_cast<std::size_t>(AiDifficulty::Normal)];
    }
};

} // namespace fightkit
