/*
 * Turns a snapshot of the run state into one outcome for the side that lost the round. current
 * gathers the facts and decide reads nothing else, so the same facts give the same answer. The
 * tests go from the tag switch to the ways a match can end, and the later ones rely on the earlier
 * ones not having applied.
 */
#include "fight/RoundEndDecision.hpp"

#include "platform/fightkit/FightFramework.hpp"
#include "state/GameConstants.hpp"

namespace game {

using fightkit::MatchMode;

RoundEndFacts RoundEndFacts::current(int side, bool otherSideWonMatch, float roundTimer) {
    RoundEndFacts f;
    f.side = side;
    f.mode = fightkit::FightFramework::matchMode;
    f.playerLife = GameConstants::PlayerLife;
    f.enemyLife = GameConstants::EnemyLife;
    f.pin = GameConstants::pin;
    f.otherSideWonMatch = otherSideWonMatch;
    f.mission = GameConstants::KOMissionNo;
    f.reqNo = GameConstants::reqNo;
    f.usedNo = GameConstants::usedNo;
    f.roundTimer = roundTimer;
    f.mapLevel = GameConstants::MapLevelNo;
    f.episode = GameConstants::EpisodeNumber;
    return f;
}

// For the counted missions 1, 2 and 8, 3 used of 3 required is met and 2 of 3 is not. A number not
// listed is not met.
bool RoundEndDecision::missionMet(const RoundEndFacts& f) {
    switch (f.mission) {
    case 1:
    case 2:
    case 8: return f.usedNo >= f.reqNo;
    case 3:
    case 5:
    case 6:
    case 7: return true;
    case 4: return f.roundTimer != 0.f;
    default: return false;
    }
}

// In knockout missions 4 and 7 a timer of exactly 0 counts as a beaten team even while enemyLife
// is 1.
bool RoundEndDecision::opponentTeamBeaten(const RoundEndFacts& f) {
    if (f.enemyLife == 2) return true;
    return f.mode == MatchMode::KnockoutMode && (f.mission == 4 || f.mission == 7) && f.roundTimer == 0.f;
}

RoundEndOutcome RoundEndDecision::decide(const RoundEndFacts& f) {
    if (f.side == 1) {
        // MultiEnimies gives None whatever the life count; in the other modes a playerLife of 1
        // means a partner is left to switch to.
        if (f.playerLife != 2 || f.mode == MatchMode::MultiEnimies)
            return f.mode == MatchMode::MultiEnimies ? RoundEndOutcome::None : RoundEndOutcome::TagSwitch;
        if (f.otherSideWonMatch && !f.pin)
            return f.mode == MatchMode::MultiplayerMode ? RoundEndOutcome::CountOutLostNoStandUp
                                                        : RoundEndOutcome::KnockDownAfterOutro;
        return f.pin ? RoundEndOutcome::CountOutLost : RoundEndOutcome::NewRound;
    }
    if (!opponentTeamBeaten(f))
        return f.mode == MatchMode::MultiEnimies ? RoundEndOutcome::None : RoundEndOutcome::TagSwitch;
    if (!f.otherSideWonMatch) return RoundEndOutcome::NewRound;
    if (f.mode == MatchMode::MapMode && f.mapLevel <= 2 && f.episode <= 1) return RoundEndOutcome::FirstLevelsCountOut;
    // Knockout mission 4 with a timer of 0 and otherSideWonMatch set passes opponentTeamBeaten but
    // fails missionMet, so it ends in KnockDownScene, or in CountOutLost once pin is set.
    if (f.mode != MatchMode::KnockoutMode || missionMet(f)) return RoundEndOutcome::Outro;
    return f.mission == 2 || f.pin ? RoundEndOutcome::CountOutLost : RoundEndOutcome::KnockDownScene;
}

} // namespace game
