// The practice machine in a whole game process: from the main menu's practice button through a
// bout without any input to the summary's one coin and back to the main menu.
#include <gtest/gtest.h>

#include "support/DriverDialogue.hpp"
#include "support/TempDir.hpp"

namespace {

// The three summary steps below build on this path; MiniGameSummary stands in it twice, as the
// clone and as its child of the same name.
constexpr const char* kSummary = "PracticeWithMachine(Clone)/MiniGameSummary(Clone)/MiniGameSummary";

// The coins start at 500 and are read twice after the claim. The first 501 shows the one coin
// paid; the second read comes 3.2 seconds later, back in the menu, so a coin paid again on the way
// out would show as 502. The loading panel is gone within 7.5 seconds and the bout is over within
// 65 more.
TEST(PracticeMachineE2E, ABoutWithoutInputPaysOneCoinOnceAndGoesBackToTheMainMenu) {
    testing_support::TempDir data("dojo-practice");
    // A std::string, because "text " + kSummary would add two pointers and not compile.
    const std::string summary = kSummary;
    testing_support::play(
        {
            {"set int FirstPlay 4", "ok"},
            {"set int MaximumEpisodePlayed 2", "ok"},
            {"set int COINS_KEY 500", "ok"},
            {"save", "ok"},
            {"ad nofill", "ok"},
            {"wait scene MainMenu 1", "ok"},
            {"click MainMenu(Clone)/PracticeButton", "ok"},
            {"frames 2", "ok"},
            {"exists PracticeWithMachine(Clone)", "true"},
            {"exists MainMenu(Clone)", "false"},
            {"active PracticeWithMachine(Clone)/LoadingPanel", "true"},
            {"advance 7.5", "ok"},
            {"active PracticeWithMachine(Clone)/LoadingPanel", "false"},
            {"active PracticeWithMachine(Clone)/GamePanel", "true"},
            {"advance 65", "ok"},
            {"active PracticeWithMachine(Clone)/GamePanel", "false"},
            {"text PracticeWithMachine(Clone)/GamePanel/ScoreText", "0"},
            {"text " + summary + "/Score/SummaryScore", "0"},
            {"text " + summary + "/Coins/SummaryCoin", "1"},
            {"click " + summary + "/ClaimBtn", "ok"},
            {"call MiniGameSummary Next", "ok"},
            {"get int COINS_KEY", "501"},
            {"advance 3.2", "ok"},
            {"exists PracticeWithMachine(Clone)", "false"},
            {"exists MainMenu(Clone)", "true"},
            {"get int COINS_KEY", "501"},
        },
        data);
}

} // namespace
