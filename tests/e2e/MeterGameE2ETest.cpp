// The meter game in a whole game process: loaded by name over the menu scene, paused and restarted
// with time running again, played to its end by the stop button alone, paid once by its claim, and
// left for the episode menu of a menu scene loaded afresh.
#include <gtest/gtest.h>

#include "support/DriverDialogue.hpp"
#include "support/TempDir.hpp"

namespace {

constexpr const char* kCanvas = "MiniGame2/Canvas";

TEST(MeterGameE2E, ARestartFromPauseRunsAndTheClaimPaysOnceIntoTheEpisodeMenu) {
    testing_support::TempDir data("dojo-meter");
    const std::string canvas = kCanvas;
    testing_support::play(
        {
            {"set int FirstPlay 4", "ok"},
            {"set int COINS_KEY 500", "ok"},
            {"save", "ok"},
            {"wait scene MainMenu 1", "ok"},
            {"load MiniGame2", "ok"},
            {"scene", "MiniGame2"},
            {"exists Header", "false"},
            {"frames 2", "ok"},
            {"call PlayerM2Controller OnClickPuaseMenu", "ok"},
            {"timescale", "0"},
            {"active " + canvas + "/PauseMenu", "true"},
            {"call MeterScript RestartGame", "ok"},
            {"frames 2", "ok"},
            {"timescale", "1"},
            {"active " + canvas + "/PauseMenu", "false"},
            {"text " + canvas + "/ScoreText", "Score :0"},
            // The needle starts at one end: a miss. The lock ends 3 s later with the needle
            // starting a new sweep, upright half way through it: a perfect chop.
            {"call MeterScript GetValue", "ok"},
            {"advance 4.5", "ok"},
            {"call MeterScript GetValue", "ok"},
            {"advance 1", "ok"},
            {"text " + canvas + "/ScoreText", "Score: 1"},
            // Each lock ends with the needle at an end again: three more misses spend the budget.
            {"advance 2.05", "ok"},
            {"call MeterScript GetValue", "ok"},
            {"advance 4.05", "ok"},
            {"call MeterScript GetValue", "ok"},
            {"advance 3.05", "ok"},
            {"call MeterScript GetValue", "ok"},
            {"active " + canvas + "/PauseBtn", "false"},
            {"advance 6", "ok"},
            {"active " + canvas + "/GameOverMenu", "true"},
            {"text " + canvas + "/GameOverMenu/Score/summaryScore", "1"},
            {"text " + canvas + "/GameOverMenu/Coins/summaryCoin", "20"},
            {"call PlayerM2Controller Next", "ok"},
            {"call PlayerM2Controller Next", "ok"},
            {"get int COINS_KEY", "520"},
            {"advance 3.2", "ok"},
            {"scene", "MainMenu"},
            {"exists MiniGame2", "false"},
            {"screens", "PlayerProfileMenuDublicate(Clone)"},
            {"get int COINS_KEY", "520"},
        },
        data);
}

} // namespace
