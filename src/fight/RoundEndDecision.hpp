#pragma once
// RoundEndDecision: what follows a lost round, worked out from the run state alone. A fight is a
// tag-team fight of two fighters a side, so a lost round usually hands the losing side to its
// partner; only a side's last fighter can lose the match, and the knockout missions and the first
// map levels end a won match their own way. The fighter controller acts the answer out.
#include "platform/fightkit/MatchMode.hpp"

namespace game {

struct RoundEndFacts {
    int side = 1;  // the side that lost the round: 1 the player, 2 the opponent
    fightkit::MatchMode mode = fightkit::MatchMode::MapMode;
    int playerLife = 1;  // which team fighter is in: 2 the last
    int enemyLife = 1;
    bool pin = false;               // the stand-up was already bought in this match
    bool otherSideWonMatch = false;
    int mission = 0;  // knockout mission
    int reqNo = 0;
    int usedNo = 0;
    float roundTimer = 0.f;
    int mapLevel = 0;
    int episode = 1;

    // Filled from the run state.
    static RoundEndFacts current(int side, bool otherSideWonMatch, float roundTimer);
};

enum class RoundEndOutcome {
    None,               // nothing more on this side
    TagSwitch,          // the round dialog switches the losing side to its partner
    NewRound,           // the framework's next round
    KnockDownScene,     // the stand-up offer, after a failed knockout mission
    KnockDownAfterOutro,  // the stand-up offer while the opponent plays its outro
    CountOutLost,       // the opponent plays its outro and the player is counted out
    CountOutLostNoStandUp,  // the same in the online-style match, with player 2 held still
    FirstLevelsCountOut,    // a won match at the first map levels, counted out
    Outro,              // the player's won match goes to the outro
};

class RoundEndDecision {
public:
    static RoundEndOutcome decide(const RoundEndFacts& facts);
    // Whether the knockout mission is met as the opponent's team is beaten.
    static bool missionMet(const RoundEndFacts& facts);
    // The opponent's last fighter down, or the timed mission's time is over.
    static bool opponentTeamBeaten(const RoundEndFacts& facts);
};

} // namespace game
