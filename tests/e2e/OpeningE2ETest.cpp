// A returning player's start in a whole game process: the bridge's first entry opens one of the
// starting intros, its loading bar counts up, and the main menu takes its place.
#include <gtest/gtest.h>

#include <string>

#include "support/RunDojo.hpp"
#include "support/TempDir.hpp"

namespace {

TEST(OpeningE2E, AReturningPlayerSeesAStartingIntroLoadToFullAndThenTheMainMenu) {
    testing_support::TempDir data("dojo-opening");
    // Names without a path find the one intro that is open, whichever the bridge drew.
    const auto run = testing_support::runDojoScript(
        "set int FirstPlay 4\n"
        "wait scene MainMenu\n"
        "screens\n"
        "exists MainMenu(Clone)\n"
        "wait active LoadingPanel 2.6\n"
        "text LoadingText\n"
        "exists MainMenu(Clone)\n"
        "advance 3.3\n"
        "exists MainMenu(Clone)\n"
        "exists LoadingPanel\n"
        "screens\n",
        data.str(), "", "", "/dev/null", true);
    ASSERT_EQ(run.exitCode, 0);
    ASSERT_EQ(run.lines.size(), 11u);
    EXPECT_EQ(run.lines[1], "ok");
    EXPECT_NE(run.lines[2].find("Starting_Cutscene_Combo"), std::string::npos) << run.lines[2];
    EXPECT_EQ(run.lines[3], "false") << "the intro comes before the main menu";
    EXPECT_EQ(run.lines[4], "ok");
    EXPECT_EQ(run.lines[5], "100 %");
    EXPECT_EQ(run.lines[6], "false") << "the menu waits for the bar";
    EXPECT_EQ(run.lines[8], "true");
    EXPECT_EQ(run.lines[9], "false") << "the intro is gone";
    EXPECT_EQ(run.lines[10].find("Starting_Cutscene_Combo"), std::string::npos) << run.lines[10];
}

} // namespace
