// The belt menu in a whole game process, opened by the driver over the main menu: a new player has
// only the White belt, a closed belt names the championship to win first, and the belt purchase
// opens every belt, with the knockout mode that comes with the Yellow one.
#include <gtest/gtest.h>

#include "support/DriverDialogue.hpp"
#include "support/TempDir.hpp"

namespace {

using testing_support::Dialogue;

const char* const kBelts = "EpisodeMenu(Clone)/BeltView/Content/";

std::string lockOf(const char* belt) { return std::string("exists ") + kBelts + belt + "/Lock"; }

TEST(EpisodeMenuE2E, ANewPlayerHasTheWhiteBeltAndIsToldWhatOpensTheYellow) {
    testing_support::TempDir data("dojo-belts-fresh");
    const Dialogue dialogue = {
        {"set int FirstPlay 4", "ok"},  // past the tutorial fight, on the main menu
        {"wait scene MainMenu 0.1", "ok"},
        {"open Menus/EpisodeMenu", "ok"},
        {"frames 2", "ok"},
        {lockOf("WhiteBeltButton"), "false"},
        {lockOf("YellowBeltButton"), "true"},
        {lockOf("BlackBeltButton"), "true"},
        {"get int Episode17251", "1"},
        {"call EpisodeMenu(Clone) YellowBeltButton", "ok"},
        {"frames 2", "ok"},
        {"screens", "MainMenu(Clone), EpisodeMenu(Clone), AlertDialog(Clone)"},
        {"text AlertDialog(Clone)/AlertBoxBody/Description", "Complete Strawweight Championship"},
        {"state CurrentBelt", "1"},
        {"get int UnlockedModeKnockout", "0"},
    };
    ASSERT_NO_FATAL_FAILURE(testing_support::play(dialogue, data));
}

TEST(EpisodeMenuE2E, TheBeltPurchaseOpensTheYellowBeltAndItsKnockoutMode) {
    testing_support::TempDir data("dojo-belts-bought");
    const Dialogue dialogue = {
        {"set int BeltInAppStatus 1", "ok"},
        {"wait scene MainMenu 0.1", "ok"},
        {"open Menus/EpisodeMenu", "ok"},
        {"frames 2", "ok"},
        {lockOf("YellowBeltButton"), "false"},
        {lockOf("BlackBeltButton"), "false"},
        {"get int Episode17259", "1"},
        {"call EpisodeMenu(Clone) YellowBeltButton", "ok"},
        {"frames 2", "ok"},
        {"exists AlertDialog(Clone)", "false"},
        {"state EpisodeNumber", "2"},
        {"get int UnlockedModeKnockout", "1"},
    };
    ASSERT_NO_FATAL_FAILURE(testing_support::play(dialogue, data));
}

} // namespace
