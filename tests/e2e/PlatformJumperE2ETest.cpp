// The platform jumper in a whole game process: the main menu's stack-breaker button opens it, the
// player holds on until a summary shows, the claim pays the score once and everything of the
// jumper goes; a second run's play again pays nothing and builds the next level's tower.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/RunDojo.hpp"
#include "support/TempDir.hpp"

namespace {

constexpr const char* kSummary = "HyperModeManagerMain(Clone)/GameUI/Summary";

// Script lines that let go and hold the ball down again and again (a hurt lets go, and a ball held
// through the hurt's lock rests on what it touched) until the run has ended and its summary shows.
constexpr std::size_t kHolds = 16, kLinesPerHold = 4;
std::string holdUntilTheSummary() {
    std::string s;
    for (std::size_t i = 0; i < kHolds; ++i) s += "call MyPlayer ClickButtonUp\nadvance 0.3\ncall MyPlayer ClickButtonDown\nadvance 2.5\n";
    return s + "advance 7\nactive " + kSummary + "\n";
}

std::vector<std::string> tail(const std::vector<std::string>& lines, std::size_t from) {
    return {lines.begin() + static_cast<long>(std::min(from, lines.size())), lines.end()};
}

TEST(PlatformJumperE2E, HeldRunsReachASummaryTheClaimPaysOnceAndPlayAgainBuildsTheNextLevel) {
    testing_support::TempDir data("dojo-jumper");
    std::string script =
        "set int FirstPlay 4\nset int UnlockedModeBreakStack 1\nset int COINS_KEY 500\nsave\nad nofill\n"
        "wait scene MainMenu 1\nclick MainMenu(Clone)/StackBreakerButton\nframes 2\n"
        "exists HyperModeManagerMain(Clone)\nexists MainMenu(Clone)\n"
        "dump HyperModeManagerMain(Clone)/LevelSpawner\n";
    script += holdUntilTheSummary();
    script += std::string("text ") + kSummary + "/ClaimBtn/Amount\n";
    script += "call GameUI Claim\ncall GameUI Claim\ncall GameUI NextBtn\nget int COINS_KEY\nadvance 3.2\n"
              "exists HyperModeManagerMain(Clone)\nexists LastPlatform(Clone)\nexists MainMenu(Clone)\nget int COINS_KEY\n";
    // The second run, ended by play again.
    script += "click MainMenu(Clone)/StackBreakerButton\nframes 2\n";
    script += holdUntilTheSummary();
    script += "call GameUI ClickPlayAgain\nframes 2\nget int COINS_KEY\n"
              "dump HyperModeManagerMain(Clone)/LevelSpawner\nexists LastPlatform(Clone)\nactive " +
              std::string(kSummary) + "\n";

    const auto run = testing_support::runDojoScript(script, data.str());
    ASSERT_EQ(run.exitCode, 0);
    const auto& l = run.lines;
    ASSERT_GE(l.size(), 11u);
    EXPECT_EQ(l[8], "true") << "the jumper opened";
    EXPECT_EQ(l[9], "false") << "the main menu closed";
    EXPECT_EQ(l[10], "LevelSpawner level 80, addition 7, 174 rings on the tower");

    // The first summary, after the holds (each hold line and advance answer "ok").
    const std::size_t summary = 11 + kHolds * kLinesPerHold + 1;
    ASSERT_GT(l.size(), summary + 10);
    EXPECT_EQ(l[summary], "true") << "a summary after the held runs";
    const int score = std::stoi(l[summary + 1]);
    EXPECT_GT(score, 0);
    const std::vector<std::string> claimed{"ok", "ok", "ok", std::to_string(500 + score), "ok", "false", "false", "true",
                                           std::to_string(500 + score)};
    EXPECT_EQ(std::vector<std::string>(l.begin() + static_cast<long>(summary + 2), l.begin() + static_cast<long>(summary + 11)),
              claimed);

    const std::size_t second = summary + 11 + 2 + kHolds * kLinesPerHold + 1;
    ASSERT_EQ(l.size(), second + 1 + 6);
    EXPECT_EQ(l[second], "true") << "the second run's summary";
    EXPECT_EQ(tail(l, second + 1), (std::vector<std::string>{"ok", "ok", std::to_string(500 + score),
                                                              "LevelSpawner level 81, addition 7, 176 rings on the tower",
                                                              "true", "false"}));
}

} // namespace
