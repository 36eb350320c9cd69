// The profile screen's guided visit on the dojo binary, as on a fresh phone: cards 1 and 9 go into
// the two empty cells, OK keeps the stored name and leads to the main menu; back gives the stored
// fighters back; the unlock dialog opens card 2 for coins and card 3 for an ad.
#include <gtest/gtest.h>

#include <string>

#include "support/DriverDialogue.hpp"
#include "support/TempDir.hpp"

namespace {

using testing_support::Dialogue;

const std::string kScreen = "PlayerProfileMenuDublicate(Clone)/Screen";
const std::string kGuide = kScreen + "/Tutorial";
const std::string kDialog = "CharacterUnlock(Clone)/Box";

Dialogue openGuided() {
    return {
        // Past the opening, which would set up the tutorial fight behind the screen.
        {"set int FirstPlay 4", "ok"},
        {"wait scene MainMenu 0.1", "ok"},
        // The menu scene moves a fresh player's onboarding on; the guided visit is the stage before.
        {"set int FirstPlay 0", "ok"},
        {"open Menus/PlayerProfileMenuDublicate", "ok"},
        {"advance 0.3", "ok"},
    };
}

Dialogue operator+(Dialogue a, const Dialogue& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST(ProfileE2E, TheGuidedVisitFillsBothCellsAndOkKeepsTheNameOnTheWayToTheMainMenu) {
    const testing_support::TempDir data;
    const Dialogue firstVisit = Dialogue{{"set string playerName Kenji", "ok"}} + openGuided() + Dialogue{
        {"drag " + kGuide + "/Frame9/9 \"" + kGuide + "/Player1Cell/Player 1 Avatar\"",
         "error: 7: drag: '" + kGuide + "/Frame9/9' does not drag now"},
        {"drag " + kGuide + "/Frame1/1 \"" + kGuide + "/Player1Cell/Player 1 Avatar\"", "ok"},
        {"get int CurrentPlayer", "17"},
        {"drag " + kGuide + "/Frame9/9 \"" + kGuide + "/Player2Cell/Player 2 Avatar\"", "ok"},
        {"get int CurrentPlayer2", "25"},
        {"click " + kGuide + "/OkButton", "ok"},
        {"advance 0.9", "ok"},
        {"exists PlayerProfileMenuDublicate(Clone)", "true"},
        {"advance 0.2", "ok"},
        {"exists PlayerProfileMenuDublicate(Clone)", "false"},
        {"exists MainMenu(Clone)", "true"},
        {"get string playerName", "Kenji"},
        {"get string tempPlayerName", "Kenji"},
    };
    std::string script;
    for (const auto& [line, answer] : firstVisit) script += line + "\n";
    const auto run = testing_support::runDojoScript(script, data.str());
    EXPECT_EQ(run.exitCode, 1) << "the refused drag is the one error";
    ASSERT_EQ(run.lines.size(), firstVisit.size());
    for (std::size_t i = 0; i < firstVisit.size(); ++i)
        EXPECT_EQ(run.lines[i], firstVisit[i].second) << "line " << i + 1 << ": " << firstVisit[i].first;
}

TEST(ProfileE2E, BackRestoresTheFightersTheScreenFoundAndTheDialogUnlocksByCoinsAndByAd) {
    const testing_support::TempDir data;
    testing_support::play(Dialogue{{"set int CurrentPlayer 3", "ok"}, {"set int COINS_KEY 1000", "ok"}} + openGuided() + Dialogue{
        {"click " + kScreen + "/CardsView/Cards/Frame2/LockBox/2", "ok"},
        {"frames 2", "ok"},
        {"text " + kDialog + "/CoinButton/Price", "350"},
        {"click " + kDialog + "/CoinButton", "ok"},
        {"frames 1", "ok"},
        {"get int Player18", "1"},
        {"get int COINS_KEY", "650"},
        {"exists CharacterUnlock(Clone)", "false"},
        {"ad rewarded fill", "ok"},
        {"click " + kScreen + "/CardsView/Cards/Frame3/LockBox/3", "ok"},
        {"frames 2", "ok"},
        {"click " + kDialog + "/VideoButton", "ok"},
        {"advance 40", "ok"},
        {"get int Player19", "1"},
        {"get int TotalAdds19", "2"},
        {"click " + kDialog + "/CloseButton", "ok"},
        {"frames 1", "ok"},
        {"active " + kScreen + "/CardsView/Cards/Frame3/3/Plus", "true"},
        {"drag " + kGuide + "/Frame1/1 \"" + kGuide + "/Player1Cell/Player 1 Avatar\"", "ok"},
        {"get int CurrentPlayer", "17"},
        {"click " + kScreen + "/BackButton", "ok"},
        {"frames 1", "ok"},
        {"get int CurrentPlayer", "3"},
        {"get int CurrentPlayer2", "0"},
        {"exists PlayerProfileMenuDublicate(Clone)", "false"},
        {"exists MainMenu(Clone)", "true"},
    }, data);
}

} // namespace
