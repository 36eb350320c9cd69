#pragma once
// FighterEndlessRun: the endless run's chaining inside the fighter controller. A won fight pays
// 20 coins, counts the win, raises the computer's difficulty at some wins, picks the next
// opponent 50 life points stronger than the last and restarts the match after the win scene,
// carrying the player's life over; the first loss shows the end scene and then the end dialog.
#include "platform/fightkit/AiDifficulty.hpp"

namespace fightkit {
class FighterController;
class FightSimulation;
}

namespace game {

class FighterEndlessRun {
public:
    static constexpr int kCoinsPerWin = 20;
    static constexpr int kLifeStep = 50;
    static constexpr float kNextFightDelay = 10.5f;
    static constexpr float kEndDialogDelay = 7.f;
    static constexpr const char* kWinScenePath = "ArcadeModeCutScene";
    static constexpr const char* kLossScenePath = "ArcadeModeCutSceneEnd";
    static constexpr const char* kEndDialogPath = "SubMenus/InfiniteEndMenu";

    // The first step of the round end in the endless run, on the loser's controller.
    static void roundEndStep(fightkit::FighterController& loser);
    static void enemyIndexUpdation(fightkit::FighterController& controller);
    static void InstantiateGamePLay(fightkit::FighterController& controller);
    static void InstantiateCutscene(fightkit::FighterController& controller);
    // Player 1's life at its start: carried over after the run's first fight.
    static void startLife(fightkit::FightSimulation& fight, int player);

    // The difficulty after that many wins, or none where it stays.
    static bool difficultyAfter(int wins, fightkit::AiDifficulty& level);
    // The opponent index after `index`, for the player's fighter `ownFighter`; `skippedOwn` tells
    // whether the player's own fighter was stepped over.
    static int nextOpponentIndex(int index, int ownFighter, bool& skippedOwn);
};

} // namespace game
