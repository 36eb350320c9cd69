// The header as a returning player first sees it: a new game process on a save that already holds
// the highest map level, with nothing but the game's own start-up between the save and the menu.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/RunDojo.hpp"
#include "support/TempDir.hpp"

namespace {

// The looks of the five markers as the dump shows them: d done, c current, l locked, and '?' for a
// marker that does not show exactly one look.
std::string markerLooks(const std::vector<std::string>& lines) {
    std::string looks;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].rfind("Marker", 0) != 0) continue;
        std::string shown;
        for (std::size_t j = i + 1; j < lines.size() && j <= i + 3; ++j) {
            if (lines[j].find("(inactive)") != std::string::npos) continue;
            if (lines[j].find("Unlocked") != std::string::npos) shown += 'd';
            else if (lines[j].find("Current") != std::string::npos) shown += 'c';
            else if (lines[j].find("Locked") != std::string::npos) shown += 'l';
        }
        looks += shown.size() == 1 ? shown : "?";
    }
    return looks;
}

TEST(HeaderE2E, AFreshStartShowsTheStoredLevelsMarkersAndBelts) {
    struct Case {
        int level;
        const char* looks;
        int startBelt, endBelt;
    };
    const Case cases[] = {
        {1, "cllll", 0, 1}, {5, "ddddc", 0, 1}, {6, "cllll", 1, 2}, {7, "dclll", 1, 2}, {71, "cllll", 14, 14},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("MaximumLevelPlayed " + std::to_string(c.level));
        testing_support::TempDir data("dojo-header");
        std::string script = "set int MaximumLevelPlayed " + std::to_string(c.level) + "\nsave\nframes 2\nwait scene MainMenu 0.1\nscene\n";
        for (int m = 0; m < 5; ++m) script += "dump Canvas/Header/Bar/LevelMarkers/Marker" + std::to_string(m) + "\n";
        script += "dump Canvas/Header/Bar/StartBelt\ndump Canvas/Header/Bar/EndBelt\n";
        const auto run = testing_support::runDojoScript(script, data.str());
        ASSERT_EQ(run.exitCode, 0);
        ASSERT_GE(run.lines.size(), 5u);
        EXPECT_EQ(run.lines[4], "MainMenu");
        EXPECT_EQ(markerLooks(run.lines), c.looks);
        const auto has = [&](const std::string& line) {
            return std::find(run.lines.begin(), run.lines.end(), line) != run.lines.end();
        };
        EXPECT_TRUE(has("StartBelt sprite=BeltRender" + std::to_string(c.startBelt)));
        EXPECT_TRUE(has("EndBelt sprite=BeltRender" + std::to_string(c.endBelt)));
    }
}

} // namespace
