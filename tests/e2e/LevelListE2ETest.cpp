// The level list as the map loading screen opens it for a player who reached level 7: the first
// seven cards open with the seventh selected, the eighth offering itself for a rewarded ad, the
// eleventh (first of its page) locked without one; a paid ad opens the eighth.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "support/RunDojo.hpp"
#include "support/TempDir.hpp"

namespace {

const std::string kList = "Canvas/Header/Screens/LevelsMenuScreen(Clone)";
const std::string kStrip = kList + "/EpisodeStrip/Viewport/Content/";

std::string cardPath(int page, int card) {
    return kList + "/Pages/Content/Page" + std::to_string(page) + "/Levels/Level" + std::to_string(card);
}

TEST(LevelListE2E, TheMapLoadingOpensTheListAtTheFrontierAndAPaidAdOpensTheNextLevel) {
    using Dialogue = std::vector<std::pair<std::string, std::string>>;
    const Dialogue toTheFrontier{
        {"frames 1", "ok"},
        {"set int FirstPlay 4", "ok"},
        {"set int MaximumLevelPlayed 7", "ok"},
        {"wait scene MainMenu 0.1", "ok"},
        {"open SubMenus/LoadingMenuMap", "ok"},
        {"advance 2.5", "ok"},
        {"exists " + kList, "false"},
        {"advance 0.6", "ok"},
        {"exists " + kList, "true"},
        {"active " + cardPath(0, 1) + "/Lock", "false"},
        {"active " + cardPath(0, 5) + "/Enemy", "true"},  // the boss card shows its boss
        {"click " + kStrip + "Index1", "ok"},
        {"frames 1", "ok"},
        {"active " + cardPath(1, 6) + "/Lock", "false"},
        {"active " + cardPath(1, 7) + "/Lock", "false"},
        {"active " + cardPath(1, 8) + "/Lock/WatchVideo", "true"},
    };
    // Then the selected card's own look, several lines of the dump, and on to the paid ad.
    const std::string selectedCard = "dump " + cardPath(1, 7);
    const Dialogue pastIt{
        {"click " + kStrip + "Index2", "ok"},
        {"frames 1", "ok"},
        {"active " + cardPath(2, 11) + "/Lock", "true"},
        {"active " + cardPath(2, 11) + "/Lock/WatchVideo", "false"},
        {"click " + kStrip + "Index1", "ok"},
        {"ad fill", "ok"},
        {"click " + cardPath(1, 8), "ok"},
        {"advance 40", "ok"},
        {"get int MaximumLevelPlayed", "8"},
        {"active " + cardPath(1, 8) + "/Lock", "false"},
        {"active " + cardPath(1, 9) + "/Lock/WatchVideo", "true"},
    };
    std::string script;
    for (const auto& [line, answer] : toTheFrontier) script += line + "\n";
    script += selectedCard + "\n";
    for (const auto& [line, answer] : pastIt) script += line + "\n";
    const testing_support::TempDir data;
    const auto run = testing_support::runDojoScript(script, data.str());
    EXPECT_EQ(run.exitCode, 0);
    ASSERT_GT(run.lines.size(), toTheFrontier.size() + pastIt.size());
    for (std::size_t i = 0; i < toTheFrontier.size(); ++i)
        EXPECT_EQ(run.lines[i], toTheFrontier[i].second) << toTheFrontier[i].first;
    EXPECT_EQ(run.lines[toTheFrontier.size()], "Level7 sprite=level_card_current button") << "card 7 is the selected one";
    const std::size_t tail = run.lines.size() - pastIt.size();
    for (std::size_t i = 0; i < pastIt.size(); ++i) EXPECT_EQ(run.lines[tail + i], pastIt[i].second) << pastIt[i].first;
}

} // namespace
