// A returning player's main menu in a whole game process: the glove on the first main menu, the
// locked knockout's alert, the settings and back, and the multiplayer button with the network down
// and up.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/RunDojo.hpp"
#include "support/TempDir.hpp"

namespace {

TEST(MainMenuE2E, AReturningPlayerWearsTheGloveAndEveryButtonEndsOnAScreen) {
    testing_support::TempDir data("dojo-mainmenu");
    const std::vector<std::pair<std::string, std::string>> dialogue = {
        {"set int FirstPlay 4", "ok"},
        {"set int Glove 12", "ok"},
        {"save", "ok"},
        {"wait scene MainMenu 1", "ok"},
        {"screens", "MainMenu(Clone)"},
        {"get float Gloves", "1.3"},
        {"active MainMenu(Clone)/TutorialHighlight", "false"},
        // Knockout before the second belt: the alert says why, in the frame of the tap...
        {"call MainMenu(Clone) GoToCareerModeScreen", "ok"},
        {"screens", "MainMenu(Clone), AlertDialog(Clone)"},
        {"text AlertDialog(Clone)/AlertBoxBody/Description", "First Complete Strawweight Championship"},
        // ...and a moment later shows the knockout mode's picture in place of the words.
        {"advance 0.2", "ok"},
        {"text AlertDialog(Clone)/AlertBoxBody/Description", ""},
        {"dump AlertDialog(Clone)/AlertBoxBody/Belt", "Belt sprite=ModeKnockout"},
        {"active AlertDialog(Clone)/AlertBoxBody/CardImg", "true"},
        {"call AlertDialog(Clone) okButtonClicked", "ok"},
        {"frames 1", "ok"},
        {"screens", "MainMenu(Clone)"},
        // The settings' switches are stored at once and survive a killed game.
        {"call MainMenu(Clone) settingButtonClicked", "ok"},
        {"frames 1", "ok"},
        {"screens", "SettingMenu(Clone)"},
        {"call SettingMenu(Clone) VibrationOnOff 0", "ok"},
        {"call SettingMenu(Clone) SoundOnOff 1", "ok"},
        {"kill", "ok"},
        {"get int vibrationEnabled", "1"},
        {"get int soundEnabled", "0"},
        {"wait scene MainMenu 1", "ok"},
        {"call MainMenu(Clone) settingButtonClicked", "ok"},
        {"frames 1", "ok"},
        {"call SettingMenu(Clone) GoBack", "ok"},
        {"frames 1", "ok"},
        {"screens", "MainMenu(Clone)"},
        // Multiplayer without a network ends in the alert; with one, on the profile screen.
        {"net down", "ok"},
        {"call MainMenu(Clone) MultiplayerMode", "ok"},
        {"active MainMenu(Clone)/MultiplayerSearch", "true"},
        {"advance 0.5", "ok"},
        {"active MainMenu(Clone)/MultiplayerSearch", "false"},
        {"screens", "MainMenu(Clone), AlertDialog(Clone)"},
        {"text AlertDialog(Clone)/AlertBoxBody/Description", "Check your internet"},
        {"call AlertDialog(Clone) okButtonClicked", "ok"},
        {"net up", "ok"},
        {"call MainMenu(Clone) MultiplayerMode", "ok"},
        {"advance 0.5", "ok"},
        {"screens", "PlayerProfileMenuDublicate(Clone)"},
        {"active Header", "true"},
        // The glove goes on once per run: a later main menu leaves the factor alone.
        {"set int Glove 15", "ok"},
        {"open Menus/MainMenu", "ok"},
        {"advance 0.5", "ok"},
        {"get float Gloves", "1.3"},
    };
    std::string script;
    for (const auto& [line, answer] : dialogue) script += line + "\n";
    const auto run = testing_support::runDojoScript(script, data.str());
    EXPECT_EQ(run.exitCode, 0);
    ASSERT_EQ(run.lines.size(), dialogue.size());
    for (std::size_t i = 0; i < dialogue.size(); ++i)
        EXPECT_EQ(run.lines[i], dialogue[i].second) << "line " << i + 1 << ": " << dialogue[i].first;
}

// A new player's first entry is the tutorial fight; back from it (still at "FirstPlay" 1, the first
// entry had), the main menu carries its first-play highlight.
TEST(MainMenuE2E, APlayerBackFromTheTutorialFightFindsTheMainMenuWithItsFirstPlayHighlight) {
    testing_support::TempDir data("dojo-mainmenu");
    const auto run = testing_support::runDojoScript(
        "state isfirstTime false\nset int FirstPlay 1\nwait scene MainMenu 1\nscreens\nget int FirstPlay\n"
        "active MainMenu(Clone)/TutorialHighlight\n",
        data.str());
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.lines, (std::vector<std::string>{"ok", "ok", "ok", "MainMenu(Clone)", "1", "true"}));
}

} // namespace
