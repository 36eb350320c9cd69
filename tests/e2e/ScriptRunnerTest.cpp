#include <gtest/gtest.h>

#include "platform/engine/KeyValueStore.hpp"
#include "support/RunDojo.hpp"
#include "support/TempDir.hpp"

using testing_support::runDojoScript;
using testing_support::TempDir;

namespace {

TEST(ScriptRunnerE2E, RestartKeepsFlushedValuesAndKillLosesUnflushedOnes) {
    TempDir data;
    const auto run = runDojoScript(
        "# a saved value survives a restart, an unsaved one dies with a kill\n"
        "set int Probe 5\n"
        "save\n"
        "restart\n"
        "get int Probe\n"
        "set int Other 3\n"
        "kill\n"
        "get int Other\n",
        data.str());
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.lines, (std::vector<std::string>{"ok", "ok", "ok", "5", "ok", "ok", "0"}));
}

TEST(ScriptRunnerE2E, RestartFlushesPendingWritesAsTheApplicationWouldOnQuit) {
    TempDir data;
    const auto run = runDojoScript("set string \"name with blank \" Kenji\nrestart\nget string \"name with blank \"\n",
                                   data.str());
    EXPECT_EQ(run.exitCode, 0);
    ASSERT_EQ(run.lines.size(), 3u);
    EXPECT_EQ(run.lines[2], "Kenji");
}

TEST(ScriptRunnerE2E, BadCommandsReportTheirLineAndFailTheRunButTheRestGoesOn) {
    TempDir data;
    const auto run = runDojoScript("jump\nset int\n\nadvance soon\nscene\n", data.str());
    EXPECT_EQ(run.exitCode, 1);
    ASSERT_EQ(run.lines.size(), 4u);
    EXPECT_EQ(run.lines[0].rfind("error: 1: ", 0), 0u) << run.lines[0];
    EXPECT_EQ(run.lines[1].rfind("error: 2: usage", 0), 0u) << run.lines[1];
    EXPECT_EQ(run.lines[2].rfind("error: 4: ", 0), 0u) << run.lines[2];
    EXPECT_EQ(run.lines[3], "Consent");
}

TEST(ScriptRunnerE2E, AStoreHeldByAnotherRunningCopyIsLeftAlone) {
    TempDir data;
    {
        auto held = engine::KeyValueStore::open(data.path());
        held->setInt("A", 1);
        held->flush();
        const auto refused = runDojoScript("get int A\n", data.str());
        EXPECT_EQ(refused.exitCode, 1);
        ASSERT_FALSE(refused.lines.empty());
        EXPECT_EQ(refused.lines[0].rfind("error: ", 0), 0u) << refused.lines[0];
    }
    const auto after = runDojoScript("get int A\n", data.str());
    EXPECT_EQ(after.exitCode, 0);
    EXPECT_EQ(after.lines, (std::vector<std::string>{"1"}));
}

} // namespace
