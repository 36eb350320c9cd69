// The gloves shop in a whole game process: the main menu's gloves button opens it with the gloves
// map progress made available; a glove paid for by an ad is owned and worn across a killed game,
// and so is one whose ad pays after the player has left the shop.
#include <gtest/gtest.h>

#include "support/DriverDialogue.hpp"
#include "support/TempDir.hpp"

namespace {


TEST(GlovesE2E, AnAdGloveIsOwnedAndWornAfterAKillEvenWhenTheShopClosedFirst) {
    const testing_support::TempDir data("dojo-gloves");
    testing_support::play({
        {"set int FirstPlay 4", "ok"},
        {"set int MaximumLevelPlayed 6", "ok"},
        {"save", "ok"},
        {"wait scene MainMenu 1", "ok"},
        {"ad rewarded fill", "ok"},
        {"call MainMenu(Clone) GlovesMenu", "ok"},
        {"frames 2", "ok"},
        {"screens", "GlovesMenu(Clone)"},
        {"get int Glove0", "1"},
        {"get int AvailableGlove3", "1"},
        {"get int AvailableGlove4", "0"},
        {"active GlovesMenu(Clone)/AdButton", "true"},
        {"call GlovesMenu(Clone) OnClickAd", "ok"},
        {"advance 40", "ok"},
        {"get int Glove3", "1"},
        {"get int CurrentGlove", "3"},
        {"get int Glove", "3"},
        {"get float Gloves", "1.15"},
        {"active GlovesMenu(Clone)/Slots/Slot3/Selected", "true"},
        {"active GlovesMenu(Clone)/AdButton", "false"},
        {"kill", "ok"},
        {"get int Glove3", "1"},
        {"get int CurrentGlove", "3"},
        {"get int Glove", "3"},
        {"get float Gloves", "1.15"},
        // Glove 4 comes with level 8; the player leaves while its ad plays.
        {"wait scene MainMenu 1", "ok"},
        {"set int MaximumLevelPlayed 8", "ok"},
        {"ad rewarded fill", "ok"},
        {"call MainMenu(Clone) GlovesMenu", "ok"},
        {"frames 2", "ok"},
        {"get int AvailableGlove4", "1"},
        {"call GlovesMenu(Clone) OnClickAd", "ok"},
        {"call GlovesMenu(Clone) backBtn", "ok"},
        {"frames 2", "ok"},
        {"screens", "MainMenu(Clone)"},
        {"advance 40", "ok"},
        {"get int Glove4", "1"},
        {"get int CurrentGlove", "4"},
        {"get float Gloves", "1.1"},
        {"kill", "ok"},
        {"get int Glove4", "1"},
        {"get int Glove", "4"},
        {"get float Gloves", "1.1"},
    }, data);
}

} // namespace
