// The cannon shooter in a whole game process: from the main menu's button through a round played
// without a punch to the summary's coins and back, and the locked button's ad that unlocks it.
#include <gtest/gtest.h>

#include "support/DriverDialogue.hpp"
#include "support/TempDir.hpp"

namespace {

// The summary sits inside the shooter's own canvas, so this path resolves only while
// MiniGame1(Clone) exists.
constexpr const char* kSummary = "MiniGame1(Clone)/Canvas/MiniGameSummary(Clone)/MiniGameSummary";

// MaximumEpisodePlayed 2 is what lets the button open the shooter directly; the other test leaves
// it unset and has to go through an ad. With ads set to nofill, no ad can contribute to the
// result.
TEST(MiniGamesE2E, AnUnlockedShooterPlayedWithoutAPunchPaysTenOnceAndGoesBackToTheMainMenu) {
    testing_support::TempDir data("dojo-minigames");
    const std::string summary = kSummary;
    // Next is called twice in a row to show that a second press pays nothing: 500 + 10 stays 510,
    // both right away and after the return to the menu 3.2 s later.
    testing_support::play(
        {
            {"set int FirstPlay 4", "ok"},
            {"set int MaximumEpisodePlayed 2", "ok"},
            {"set int COINS_KEY 500", "ok"},
            {"save", "ok"},
            {"ad nofill", "ok"},
            {"wait scene MainMenu 1", "ok"},
            {"click MainMenu(Clone)/SelfDefenceButton", "ok"},
            {"frames 2", "ok"},
            {"exists MiniGame1(Clone)", "true"},
            {"exists MainMenu(Clone)", "false"},
            {"advance 7.5", "ok"},
            {"active MiniGame1(Clone)/LoadingPanel", "false"},
            {"call MiniGameMenu ResumeButton", "ok"},
            {"advance 96", "ok"},
            {"text " + summary + "/Score/SummaryScore", "0"},
            {"text " + summary + "/Coins/SummaryCoin", "10"},
            {"call MiniGameSummary Next", "ok"},
            {"call MiniGameSummary Next", "ok"},
            {"get int COINS_KEY", "510"},
            {"advance 3.2", "ok"},
            {"exists MiniGame1(Clone)", "false"},
            {"exists MainMenu(Clone)", "true"},
            {"get int COINS_KEY", "510"},
        },
        data);
}

// Right after the click the shooter must not exist yet. Once the ad has paid, it opens without a
// second click, and UnlockedModeHyper is stored as 1.
TEST(MiniGamesE2E, TheLockedShooterOpensAfterItsRewardedAd) {
    testing_support::TempDir data("dojo-minigames");
    testing_support::play(
        {
            {"set int FirstPlay 4", "ok"},
            {"save", "ok"},
            {"ad rewarded fill", "ok"},
            {"wait scene MainMenu 1", "ok"},
            {"click MainMenu(Clone)/SelfDefenceButton", "ok"},
            {"exists MiniGame1(Clone)", "false"},
            {"advance 15", "ok"},
            {"get int UnlockedModeHyper", "1"},
            {"exists MiniGame1(Clone)", "true"},
            {"exists MainMenu(Clone)", "false"},
        },
        data);
}

} // namespace
