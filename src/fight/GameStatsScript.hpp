#pragma once
// GameStatsScript: match counters kept for a statistics screen the game does not show; nothing
// counts into them today, and a reset zeroes them all.
namespace game {

class GameStatsScript {
public:
    GameStatsScript() = delete;

    static inline int ownTeamGoals = 0;
    static inline int otherTeamGoals = 0;
    static inline int ownTeamAttacks = 0;
    static inline int otherTeamAttacks = 0;
    static inline int ownTeamCorner = 0;
    static inline int otherTeamCorner = 0;
    static inline int ownTeamPasses = 0;
    static inline int otherTeamPasses = 0;

    static void resetStatsData();
};

} // namespace game
