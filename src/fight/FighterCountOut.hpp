#pragma once
// FighterCountOut: the ways a decided match ends, run on the fighter controllers. The framework's
// match end names the controller it runs on as the loser, so which controller counts out or ends
// the match is the verdict; `GameConstants::whoWin` is the game's own, set before every count-out.
//
// A count-out is one chain of repeated delayed calls on one controller: the referee and the
// count-out text show 3, 2, 1 a second apart with the counting clips, the fourth tick cancels the
// chain, raises "K.O." or "You Lose" and ends the match (or opens the level-end scene of a won
// boss level).
#include <optional>

namespace fightkit {
class FighterController;
}

namespace game {

class FighterCountOut {
public:
    static constexpr float kFirstTick = 0.8f;
    static constexpr float kFirstTickAfterKnockoutWin = 0.5f;
    static constexpr float kTickInterval = 1.f;
    static constexpr float kLevelEndSceneDelay = 1.5f;
    static constexpr float kControlsBackDelay = 5.f;
    static constexpr const char* kOutroStartPath = "SubMenus/OutroStartCutscene";
    static constexpr const char* kLevelEndPath = "LevelEndCutscene";

    // The configured clock while a count-out holds it off; the next match start puts it back.
    static inline std::optional<bool> clockBeforeCountOut{};

    // Starts a count-out on that controller with the referee and the count-out text shown.
    static void startCountOut(fightkit::FighterController& controller, float firstTick);
    static void TimerCountDown(fightkit::FighterController& controller);
    // The player's match is lost with a count-out.
    static void Continue(fightkit::FighterController& controller);
    static void StartOutro(fightkit::FighterController& controller);
    static void EndGameWithOutro(fightkit::FighterController& controller);
    static void EndGameWithCinamaticOutro(fightkit::FighterController& controller);
    static void InstantiateCutScenc(fightkit::FighterController& controller);
    static void AfterCutscene(fightkit::FighterController& controller);
    static void PauseButtonActive(fightkit::FighterController& controller);
    static void SetMoveToOutro(fightkit::FighterController& controller);
    static void KillMove(fightkit::FighterController& controller);
    // Knockout missions 6 to 8 put the pad's base buttons back for the end of the match.
    static void missionButtonRestore();
    // The round clock off for the rest of the match; restoreClock at the next match start puts it back.
    static void holdClockForMatch();
    // Puts back the clock a count-out held off, at a match start.
    static void restoreClock();
    // The fighter's model at its own scale again, after a scene shrank it.
    static void restoreModelScale(const fightkit::FighterController& controller);

    static bool isBossLevel();
};

} // namespace game
