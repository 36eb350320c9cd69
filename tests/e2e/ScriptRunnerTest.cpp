/*
 * Runs the dojo binary on small scripts in a temporary data directory and checks the answer to
 * each command and the exit code, which is 1 as soon as one command fails. What a run left on disk
 * is checked by a second run on the same directory, and some tests first plant values through
 * KeyValueStore directly. Such a store has to be closed before the binary starts, since a held
 * store is refused. The test that kills the runner starts the binary itself, because it needs the
 * process id, and uses the two helpers below to find the game process and wait for its end.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/file.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/engine/KeyValueStore.hpp"
#include "support/RunDojo.hpp"
#include "support/TempDir.hpp"

using testing_support::runDojoScript;
using testing_support::TempDir;

namespace {

// The processes whose parent is `parent`, from /proc.
std::vector<pid_t> childrenOf(pid_t parent) {
    std::vector<pid_t> found;
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        const std::string name = entry.path().filename().string();
        // Only the all-digit entries of /proc are processes.
        if (name.find_first_not_of("0123456789") != std::string::npos) continue;
        std::ifstream statFile(entry.path() / "stat");
        std::string stat;
        // A process may end between the listing and this read; the line then stays empty, no
        // bracket is found and the entry is skipped.
        std::getline(statFile, stat);
        // The command name stands in brackets and may itself hold blanks or brackets, so the
        // fields are read from behind the last one: "42 (a) b) S 7" gives state S and parent 7.
        const auto close = stat.rfind(')');
        if (close == std::string::npos) continue;
        char state = 0;
        pid_t ppid = 0;
        if (std::sscanf(stat.c_str() + close + 1, " %c %d", &state, &ppid) == 2 && ppid == parent)
            found.push_back(static_cast<pid_t>(std::stoi(name)));
    }
    return found;
}

// Polls until the condition holds, for at most `limit`; how long it took is nobody's business.
template <class F>
bool eventually(F&& condition, std::chrono::seconds limit = std::chrono::seconds(120)) {
    // The steady clock keeps the limit right even if the system time is changed meanwhile.
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
        if (condition()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // One last look, for a condition that came true during the final sleep.
    return condition();
}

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
    // Seven answers to eight lines, as the comment line gets none. The closing 0 is what an int
    // key without a stored value reads as.
    EXPECT_EQ(run.lines, (std::vector<std::string>{"ok", "ok", "ok", "5", "ok", "ok", "0"}));
}

TEST(ScriptRunnerE2E, RestartFlushesPendingWritesAsTheApplicationWouldOnQuit) {
    TempDir data;
    // The quotes keep the trailing blank as part of the key. There is no save here, so only the
    // restart can have written the value.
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
    // rfind with position 0 can only match at the start, which makes it a test for the prefix.
    EXPECT_EQ(run.lines[0].rfind("error: 1: ", 0), 0u) << run.lines[0];
    EXPECT_EQ(run.lines[1].rfind("error: 2: usage", 0), 0u) << run.lines[1];
    EXPECT_EQ(run.lines[2].rfind("error: 4: ", 0), 0u) << run.lines[2];
    EXPECT_EQ(run.lines[3], "Consent");
}

TEST(ScriptRunnerE2E, AStoreHeldByAnotherRunningCopyIsLeftAlone) {
    TempDir data;
    {
        // The block ends the life of this store before the second run, which can then open the
        // directory and read the flushed 1.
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

TEST(ScriptRunnerE2E, ASaveWhoseWritesFailPrintsAnErrorAndTheRunExits1) {
    TempDir data;
    // A file size limit makes the store's writes fail for real (as root, file modes would not);
    // the start-up files stay under it, a megabyte value does not.
    const auto run = runDojoScript("set string big " + std::string(1 << 20, 'x') + "\nsave\nget int after\n", data.str(),
                                   "", "trap '' XFSZ; ulimit -f 200; ");
    EXPECT_EQ(run.exitCode, 1);
    ASSERT_EQ(run.lines.size(), 3u);
    EXPECT_EQ(run.lines[0], "ok");
    EXPECT_EQ(run.lines[1].rfind("error: 2: save: could not commit 1 pending change(s)", 0), 0u) << run.lines[1];
    EXPECT_NE(run.lines[1].find("largest size this system allows"), std::string::npos) << run.lines[1];
    EXPECT_EQ(run.lines[2], "0");
    const auto after = runDojoScript("get string big\n", data.str());
    EXPECT_EQ(after.exitCode, 0);
    EXPECT_EQ(after.lines, std::vector<std::string>{""}) << "nothing of the failed save is on disk";
}

TEST(ScriptRunnerE2E, AKilledRunnerTakesItsGameWithItAndTheNextStartWorks) {
    TempDir data;
    TempDir scratch("dojo-runner-kill");
    const auto scriptFile = scratch.path() / "script.txt";
    // The temporary stream closes at the end of this statement, so the script is complete before
    // the runner reads it. The long advance keeps the game busy while its runner is killed.
    std::ofstream(scriptFile) << "set int Seen 1\nsave\nadvance 3600\n";
    // The orphaned game is handed to this test rather than to init, so it can be waited for.
    ASSERT_EQ(prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
    int output[2];
    ASSERT_EQ(pipe(output), 0);
    const pid_t runner = fork();
    ASSERT_NE(runner, -1);
    if (runner == 0) {
        dup2(output[1], STDOUT_FILENO);
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDERR_FILENO);
        close(output[0]);
        execl(DOJO_BINARY, DOJO_BINARY, "--headless", "--data-dir", data.str().c_str(), "--script", scriptFile.c_str(),
              static_cast<char*>(nullptr));
        // Reached only if execl fails; _exit leaves without running the test process's own exit
        // handlers in the child.
        _exit(127);
    }
    // While this end stayed open here, fgets could never see the end of the pipe and would hang if
    // the runner failed to start.
    close(output[1]);
    FILE* answers = fdopen(output[0], "r");
    char line[64];
    // Two answers mean that set and save are done, so Seen is on disk before the kill.
    for (int ok = 0; ok < 2; ++ok) ASSERT_TRUE(std::fgets(line, sizeof line, answers)) << "answer " << ok;
    std::vector<pid_t> game;
    ASSERT_TRUE(eventually([&] { return !(game = childrenOf(runner)).empty(); }));
    ASSERT_EQ(game.size(), 1u);

    ::kill(runner, SIGKILL);
    int status = 0;
    // Once the runner is gone its game has become a child of this process, which the waitpid on
    // the game below relies on.
    ASSERT_EQ(waitpid(runner, &status, 0), runner);
    std::fclose(answers);
    // WNOHANG gives 0 while the game still runs. The poll stops at the first success, as a game
    // already waited for could not be waited for again.
    EXPECT_TRUE(eventually([&] { return waitpid(game[0], &status, WNOHANG) == game[0]; }))
        << "the game outlived its runner";
    // The setting holds for the whole process, so it is taken back for the tests that follow.
    prctl(PR_SET_CHILD_SUBREAPER, 0);

    const auto next = runDojoScript("get int Seen\n", data.str());
    EXPECT_EQ(next.exitCode, 0);
    EXPECT_EQ(next.lines, std::vector<std::string>{"1"});
}

TEST(ScriptRunnerE2E, StoredValuesCannotShiftTheAnswersAndControlBytesInCommandsAreRefused) {
    TempDir data;
    {
        auto store = engine::KeyValueStore::open(data.path());
        // These values look like control bytes, status words and errors; each must come back as
        // exactly one answer line, with line breaks and control bytes escaped.
        store->setString("marker", "\x1e");
        store->setString("lines", "one\n\x1e\nready\nend\nline 3");
        store->setString("error", "error: not one");
        store->setInt("after", 7);
        ASSERT_TRUE(store->flush());
    }
    const auto run = runDojoScript(
        "get string marker\nget string lines\nget string error\nget int after\n"
        "\x1equit\nset string cut a" + std::string(1, '\0') + "b\nget string cut\nscene\n",
        data.str());
    EXPECT_EQ(run.exitCode, 1);
    ASSERT_EQ(run.lines.size(), 8u);
    EXPECT_EQ(run.lines[0], "\\x1e");
    EXPECT_EQ(run.lines[1], "one\\n\\x1e\\nready\\nend\\nline 3");
    EXPECT_EQ(run.lines[2], "error: not one") << "a value is a value, not a failure";
    EXPECT_EQ(run.lines[3], "7");
    EXPECT_EQ(run.lines[4], "error: 5: the command holds the control byte \\x1e at column 1");
    EXPECT_EQ(run.lines[5], "error: 6: the command holds the control byte \\x00 at column 17");
    EXPECT_EQ(run.lines[6], "") << "nothing was stored under the cut command";
    EXPECT_EQ(run.lines[7], "Consent") << "the game ran on after the old quit marker";
}

} // namespace
