// Player selection on the dojo binary, reached as a player does: the main menu's edit-player button
// opens the profile screen, whose preview opens the player menu. A locked fighter asks for its ad at
// once, a coin unlock and an ad unlock each make their fighter current, a fighter not yet revealed
// ignores the tap, and the coin upgrades are all kept through a killed game.
#include <gtest/gtest.h>

#include "support/DriverDialogue.hpp"
#include "support/TempDir.hpp"

namespace {

using testing_support::Dialogue;

constexpr const char* kScreen = "call PlayerProfileMenuDublicate(Clone)/PlayerMenu(Clone)/PlayerPanel/PlayerSelectionListner ";

std::string on(const std::string& op) { return kScreen + op; }

TEST(PlayerSelectionE2E, UnlocksByCoinsAndAdsAndUpgradesAreKeptThroughAKill) {
    testing_support::TempDir data("dojo-selection");
    testing_support::play(
        Dialogue{
            {"ad rewarded nofill", "ok"},
            {"set int FirstPlay 4", "ok"},
            {"set int PlayerCounter 5", "ok"},
            {"set int COINS_KEY 1000", "ok"},
            {"save", "ok"},
            {"wait scene MainMenu 0.1", "ok"},
            {"call MainMenu(Clone) editPlayerButtonClicked", "ok"},
            {"frames 2", "ok"},
            {"exists PlayerProfileMenuDublicate(Clone)", "true"},
            {"click PlayerProfileMenuDublicate(Clone)/Screen/PreviewButton1", "ok"},
            {"frames 2", "ok"},
            {on("ItemClick 4"), "ok"},
            {"advance 0.5", "ok"},
            {"exists PopUpDialog(Clone)", "true"},
            {on("UnlockPlayerWithCoins"), "ok"},
            {"advance 0.2", "ok"},
            {"get int Player4", "1"},
            {"get int COINS_KEY", "350"},
            {"get int CurrentPlayer", "4"},
            {"ad rewarded fill", "ok"},
            {"advance 70", "ok"},  // the next load after the missing ad
            {on("ItemClick 3"), "ok"},
            {"advance 12", "ok"},
            {"get int Player3", "1"},
            {"get int TotalAdds3", "2"},
            {"get int CurrentPlayer", "3"},
            {on("ItemClick 6"), "ok"},
            {"get int CurrentPlayer", "3"},
            {"set int COINS_KEY 10000", "ok"},
            {on("addDamage 1"), "ok"},
            {on("addDamage 1"), "ok"},
            {on("addHealth"), "ok"},
            {"kill", "ok"},
            {"get float Player17PowerMultiplyer", "1.0999999"},  // 1.1 as two single-precision steps add up
            {"get int Health17", "580"},
            {"get float Player25HealthMultiplyer", "2"},
            {"get int COINS_KEY", "9790"},
            {"get int Player4", "1"},
            {"get int Player3", "1"},
            {"get int CurrentPlayer", "3"},
        },
        data);
}

} // namespace
