// The settings screen's switches outlive a killed game: both are on disk the moment they change.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/RunDojo.hpp"
#include "support/TempDir.hpp"

namespace {

TEST(SettingsE2E, TheSwitchesAreStoredBeforeAKill) {
    std::ifstream file(std::filesystem::path(DOJO_SOURCE_DIR) / "assets/scripts/settings-switches.txt");
    ASSERT_TRUE(file) << "the script is missing";
    std::stringstream script;
    script << file.rdbuf();
    testing_support::TempDir data("dojo-settings");
    const auto run = testing_support::runDojoScript(script.str(), data.str());
    ASSERT_EQ(run.exitCode, 0);
    // One line a command: the first read comes seventh, the two after the kill come last.
    ASSERT_EQ(run.lines.size(), 12u);
    EXPECT_EQ(run.lines[6], "0") << "opening the screen stored vibration";
    EXPECT_EQ(run.lines[10], "1") << "vibrationEnabled";
    EXPECT_EQ(run.lines[11], "0") << "soundEnabled";
}

} // namespace
