#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SdkWorld.hpp"
#include "app/Driver.hpp"
#include "support/RunDojo.hpp"

using namespace sdk;

namespace {

TEST(SdkDriver, CommandsSetTheScriptOfLaterCalls) {
    sdk_test::SdkWorld world;
    app::Driver driver(world.engine());
    EXPECT_EQ(driver.run("ad nofill"), std::vector<std::string>{"ok"});
    EXPECT_EQ(world.sdks().mediation().outcome(), AdOutcome::NoFill);
    EXPECT_EQ(world.sdks().adNetwork().outcome(), AdOutcome::NoFill);
    EXPECT_EQ(driver.run("ad close-without-reward"), std::vector<std::string>{"ok"});
    EXPECT_EQ(world.sdks().mediation().outcome(), AdOutcome::CloseWithoutReward);
    EXPECT_EQ(driver.run("purchase fail"), std::vector<std::string>{"ok"});
    EXPECT_EQ(world.sdks().store().outcome(), PurchaseOutcome::Fail);
    EXPECT_EQ(driver.run("consent error"), std::vector<std::string>{"ok"});
    EXPECT_EQ(world.sdks().consent().outcome(), ConsentOutcome::Error);

    for (const char* bad : {"ad", "ad maybe", "purchase ok now", "consent perhaps"}) {
        SCOPED_TRACE(bad);
        const auto out = driver.runCaught(bad);
        ASSERT_EQ(out.size(), 1u);
        EXPECT_EQ(out[0].rfind("error: usage: ", 0), 0u) << out[0];
    }
    EXPECT_EQ(world.sdks().consent().outcome(), ConsentOutcome::Error) << "a bad command changes nothing";
}

TEST(SdkDriver, WithoutTheStandInsTheCommandsSaySo) {
    auto engine = testing_support::makeEngine();
    app::Driver driver(*engine);
    const auto out = driver.runCaught("ad fill");
    ASSERT_EQ(out.size(), 1u);
    EXPECT_NE(out[0].find("not running"), std::string::npos) << out[0];
}

TEST(SdkDriver, TheGameRunsTheCommandsFromAScript) {
    testing_support::TempDir data("dojo-sdk-e2e");
    const auto run = testing_support::runDojoScript("ad fill\nad nofill\npurchase ok\nconsent no\n", data.str());
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.lines, (std::vector<std::string>{"ok", "ok", "ok", "ok"}));
}

} // namespace
