// The testers' panel as a tester meets it: a save whose player name is the testing name opens the
// panel on the first menu, and its tools change progress the way the tester expects.
#include <gtest/gtest.h>

#include <string>

#include "support/RunDojo.hpp"
#include "support/TempDir.hpp"

namespace {

// Runs the tools one after another on a single save, so each result builds on the previous one.
TEST(TestingToolsE2E, TheTestingNameOpensTheToolsAndTheyStoreWhatTheySay) {
    testing_support::TempDir data("dojo-tools");
    // The trailing numbers index the answers, one for each command, starting after the five set-up
    // lines.
    const std::string script =
        "set string playerName Tam!rOx\nset int MaximumLevelPlayed 5\nsave\nframes 2\nwait scene MainMenu 0.1\n"
        "exists TestingTools(Clone)\n"                                       // 0
        "call TestingTools(Clone) addCoins\nget int COINS_KEY\n"              // 1, 2
        "call TestingTools(Clone) LevelUp\nget int MaximumLevelPlayed\nget int MaximumEpisodePlayed\n"  // 3-5
        "set int MaximumLevelPlayed 75\ncall TestingTools(Clone) LevelUp\n"  // 6, 7
        "get int MaximumLevelPlayed\nget int MaximumEpisodePlayed\n"         // 8, 9
        "call TestingTools(Clone) UnlockAllModes\nget int Episode17251\nget int Episode17259\n"  // 10-12
        "get int BeltInAppStatus\nget int UnlockedArcade\n"                  // 13, 14
        "call TestingTools(Clone) UnlockAllPlayers\nget int PlayerCounter\nget int Player22\n"  // 15-17
        "get int Player23\nget int UnlockAllCharBtn_KEY\n"                   // 18, 19
        "call TestingTools(Clone) close\nframes 1\nexists TestingTools(Clone)\n";  // 20-22
    const auto run = testing_support::runDojoScript(script, data.str());
    ASSERT_EQ(run.exitCode, 0);
    // Counted from the end: 28 lines less 23 leaves 5, the first answer after the set-up. A
    // command added to or taken from the tools part changes the 23 and the indexes after it.
    const std::size_t first = run.lines.size() - 23;  // after the set-up lines
    const auto at = [&](std::size_t i) { return run.lines.at(first + i); };
    EXPECT_EQ(at(0), "true");
    EXPECT_EQ(at(2), "1100");  // the fresh save's 100 and the tool's 1000
    EXPECT_EQ(at(4), "6");
    EXPECT_EQ(at(5), "2") << "6 - 1 is a multiple of 5: the next episode";
    EXPECT_EQ(at(8), "76");
    // 76 - 1 = 75 is a multiple of 5 too, so only the map's end explains why the episode stays at
    // 2.
    EXPECT_EQ(at(9), "2") << "past the last map level no episode follows";
    EXPECT_EQ(at(11), "1");
    EXPECT_EQ(at(12), "1");
    EXPECT_EQ(at(13), "1");
    EXPECT_EQ(at(14), "1");
    EXPECT_EQ(at(16), "24");
    EXPECT_EQ(at(17), "1");
    EXPECT_EQ(at(18), "0");
    EXPECT_EQ(at(19), "0");
    EXPECT_EQ(at(22), "false");
}

// The name differs from the testing one in just two characters, so a near match must not open the
// panel.
TEST(TestingToolsE2E, AnyOtherNameNeverSeesThem) {
    testing_support::TempDir data("dojo-tools");
    // The frames and the wait are the same as in the test above, where the panel is up by then, so
    // "false" does not come from looking too early.
    const auto run = testing_support::runDojoScript(
        "set string playerName Tamirox\nsave\nframes 2\nwait scene MainMenu 0.1\nexists TestingTools(Clone)\n", data.str());
    ASSERT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.lines.back(), "false");
}

} // namespace
