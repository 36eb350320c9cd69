#pragma once
// FighterRoundEnd: the game's round end inside the fighter controller, after the framework's
// preamble, on the side that lost the round: the endless run's step first, then the round marks
// and the answer of RoundEndDecision acted out. Screens of the tag-team fight that are not in the
// game yet are stood in for by what they would do by default, so every match still ends: no
// knock-down scene counts the player out.
namespace fightkit {
class FighterController;
class FightSimulation;
}

namespace game {

enum class RoundEndOutcome;

class FighterRoundEnd {
public:
    static constexpr float kRoundDialogDelay = 0.8f;
    static constexpr double kControlsBackDelay = 1.5;
    static constexpr double kTutorialEndDelay = 2.5;
    static constexpr double kEndRoundDelay = 1.5;
    static constexpr const char* kRoundDialogPath = "SubMenus/RoundDialog";

    static void roundEnd(fightkit::FightSimulation& fight, int loser, bool otherSideWonMatch);
    // The end of the knock-out slow motion, on the knocked-out side.
    static void returnTimeScale(fightkit::FightSimulation& fight, int player);
    // The round dialog of a tag switch; the side that switches is this controller's own.
    static void InstantiateRoundEndCutscene(fightkit::FighterController& controller);

    // A counted knockout mission fell short: the failed mark replaces the counter.
    static void showMissionFailed();

private:
    static void player1Marks(RoundEndOutcome outcome);
    static void player2Marks(fightkit::FightSimulation& fight, RoundEndOutcome outcome);
    static void act(fightkit::FightSimulation& fight, int loser, RoundEndOutcome outcome);
    static void knockDownScene(fightkit::FightSimulation& fight);
};

} // namespace game
