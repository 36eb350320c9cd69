/*
 * Sends text commands to an app::Driver and checks both the reply lines and the state they leave
 * in the simulated services. Accepted commands go through run and reply "ok"; refused ones go
 * through runCaught, which turns the failure into a single line of text. The last test sends
 * commands through a script to a whole run of the game instead.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "SdkWorld.hpp"
#include "app/Driver.hpp"
#include "support/RunDojo.hpp"

using namespace sdk;

namespace {

TEST(SdkDriver, CommandsSetTheScriptOfLaterCalls) {
    sdk_test::SdkWorld world;
    app::Driver driver(world.engine());
    // Without an ad kind the command sets the outcome of both mediation and adNetwork, so the two
    // cannot disagree.
    EXPECT_EQ(driver.run("ad nofill"), std::vector<std::string>{"ok"});
    EXPECT_EQ(world.sdks().mediation().outcome(), AdOutcome::NoFill);
    EXPECT_EQ(world.sdks().adNetwork().outcome(), AdOutcome::NoFill);
    EXPECT_EQ(driver.run("ad close-without-reward"), std::vector<std::string>{"ok"});
    EXPECT_EQ(world.sdks().mediation().outcome(), AdOutcome::CloseWithoutReward);
    EXPECT_EQ(driver.run("purchase fail"), std::vector<std::string>{"ok"});
    EXPECT_EQ(world.sdks().store().outcome(), PurchaseOutcome::Fail);
    EXPECT_EQ(driver.run("consent error"), std::vector<std::string>{"ok"});
    EXPECT_EQ(world.sdks().consent().outcome(), ConsentOutcome::Error);

    // Naming a kind overrides that kind alone: Rewarded becomes NoFill, while Interstitial keeps
    // the CloseWithoutReward set by the earlier general command.
    EXPECT_EQ(driver.run("ad rewarded nofill"), std::vector<std::string>{"ok"});
    EXPECT_EQ(world.sdks().mediation().outcome(AdKind::Rewarded), AdOutcome::NoFill);
    EXPECT_EQ(world.sdks().adNetwork().outcome(AdKind::Rewarded), AdOutcome::NoFill);
    EXPECT_EQ(world.sdks().mediation().outcome(AdKind::Interstitial), AdOutcome::CloseWithoutReward);
    // Quirks are separate on and off flags held in the shared context, so switching one leaves the
    // outcomes set above alone.
    EXPECT_EQ(driver.run("ad late-callbacks on"), std::vector<std::string>{"ok"});
    EXPECT_TRUE(world.sdks().context().adQuirks().has(AdQuirk::LateCallbacks));
    EXPECT_EQ(driver.run("ad late-callbacks off"), std::vector<std::string>{"ok"});
    EXPECT_FALSE(world.sdks().context().adQuirks().has(AdQuirk::LateCallbacks));
    EXPECT_EQ(driver.run("purchase lost-confirmations on"), std::vector<std::string>{"ok"});
    EXPECT_TRUE(world.sdks().context().purchaseQuirks().has(PurchaseQuirk::LostConfirmations));

    // Covers a missing word, an unknown outcome, an unknown ad kind, a switch that is neither on
    // nor off, and extra words after an otherwise valid command.
    for (const char* bad : {"ad", "ad maybe", "ad rewarded maybe", "ad gold fill", "ad late-callbacks yes",
                            "ad rewarded fill now", "purchase ok now", "purchase lost-confirmations",
                            "consent perhaps"}) {
        SCOPED_TRACE(bad);
        const auto out = driver.runCaught(bad);
        ASSERT_EQ(out.size(), 1u);
        // rfind with position 0 can match only at the start, so this tests for a prefix.
        EXPECT_EQ(out[0].rfind("error: usage: ", 0), 0u) << out[0];
    }
    EXPECT_EQ(world.sdks().consent().outcome(), ConsentOutcome::Error) << "a bad command changes nothing";
}

TEST(SdkDriver, RewardAndBuyNameWhatTheGameHas) {
    sdk_test::SdkWorld world;
    app::Driver driver(world.engine());
    // The second member is a fragment looked for anywhere in the reply. Fragments ending in "|"
    // stop inside a list of names, so the rest of that list can change without breaking the test.
    const std::vector<std::pair<const char*, const char*>> cases{
        {"reward Jackpot", "no reward 'Jackpot' in the hub (LevelUnlock|"},
        {"reward GetFreeCoins 2", "the reward GetFreeCoins takes no argument"},
        {"reward", "usage: reward NAME [ARG]"},
        {"buy coins500", "there is no purchaser in this run"},
        {"buy", "usage: buy coins500|coins1000|"},
    };
    for (const auto& [line, message] : cases) {
        SCOPED_TRACE(line);
        const auto out = driver.runCaught(line);
        ASSERT_EQ(out.size(), 1u);
        EXPECT_NE(out[0].find(message), std::string::npos) << out[0];
    }
}

TEST(SdkDriver, WithoutTheStandInsTheCommandsSaySo) {
    // This engine is built without an SdkWorld. The ad command is still recognised there, but has
    // to explain itself in its reply.
    auto engine = testing_support::makeEngine();
    app::Driver driver(*engine);
    const auto out = driver.runCaught("ad fill");
    ASSERT_EQ(out.size(), 1u);
    EXPECT_NE(out[0].find("not running"), std::string::npos) << out[0];
}

TEST(SdkDriver, TheGameRunsTheCommandsFromAScript) {
    testing_support::TempDir data("dojo-sdk-e2e");
    // Each of the four script lines must give its own "ok", and run.lines must hold nothing else.
    const auto run = testing_support::runDojoScript("ad fill\nad nofill\npurchase ok\nconsent no\n", data.str());
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.lines, (std::vector<std::string>{"ok", "ok", "ok", "ok"}));
}

} // namespace
